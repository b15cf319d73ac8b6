// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <emscripten/val.h>

#include <deque>

namespace quorvane {

// Keys typed ahead of a window, in a web page, while Qt has no window with the keyboard: during
// the splash, which the page does not activate, and between the active window's going and the
// next one's activation (the main window gone and the About box not yet activated). Qt drops a
// key then before any window or filter of the program sees it. Such keys are held here, keydowns
// and keyups in the order they came, and handed on one at a time, each once, as Qt gives a window
// the keyboard, as if typed then. A key that reaches a window already hidden is the program's to
// hold (widgets/TypedAheadKeys.h).
class HeldKeys : public QObject {
public:
    HeldKeys();
    ~HeldKeys() override;

    // Holds the key event (keydown or keyup) when keys are held already or Qt has no window to
    // take it; gives whether it did.
    bool holdIfEarly(const emscripten::val& event);
    // Hands the key event on to Qt, after the keys held before it.
    void handOn(const emscripten::val& event);
    // Lets the held keys go: the program they were typed for has ended.
    void dropAll();

    // Hands on the first held key if Qt takes keys now. Runs as a microtask of its own.
    void handOnNext();

private:
    struct HeldKey {
        emscripten::val event;
        QElapsedTimer held;
    };

    void handOnSoon();

    std::deque<HeldKey> keys_;
    QTimer lookAgain_;
    bool handOnQueued_ = false;
};

} // namespace quorvane
