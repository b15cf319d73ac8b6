// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <emscripten/val.h>

#include <deque>
#include <set>
#include <string>

namespace quorvane {

// Keys typed ahead of a window, in a web page. Qt hands a key to the window it has given the
// keyboard, whichever of its windows' elements the key came through, and at once: a key typed
// while a window is on its way would go to the window leaving, or to none. That is while the
// active window is hidden and the next one not yet activated (the About box, the main window after
// a message box, the results or the help viewer), while a message box is up but not yet active,
// and during the splash, which the page does not activate. Such keys are held here, presses and
// releases in the order they came, and handed on one at a time, each once, as a window can take
// them, as if typed then.
class HeldKeys : public QObject {
public:
    HeldKeys();
    ~HeldKeys() override;

    // Takes the key event (keydown or keyup) when keys are held already or no window can take it
    // now; gives whether it did. A release goes where its press went.
    bool holdIfEarly(const emscripten::val& event);
    // Hands the key event on to the window that takes it now, after those held.
    void handOn(const emscripten::val& event);
    // Lets the held keys go: the program they were typed for has ended.
    void dropAll();

    // Hands on the first key held if a window takes it now, or looks again soon; the page runs it.
    void handOnHeld();

private:
    bool aWindowTakesKeys() const;
    void hold(const emscripten::val& event);
    void enqueue(const emscripten::val& event);
    void handOnSoon(int delayMs = 0);

    std::deque<emscripten::val> keys_;
    // The codes of the keys down whose press went to a window at once.
    std::set<std::string> pressedInAWindow_;
    // Since a held key was last handed on, or the keyboard went to another window.
    QElapsedTimer sinceProgress_;
    bool handOnQueued_ = false;
};

} // namespace quorvane
