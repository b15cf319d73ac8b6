// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QString>

#include <deque>

class QKeyEvent;

namespace quorvane {

// Keys typed ahead of a window. A key that reaches a window already hidden (the main window just
// left for the About box or the test window, a message box just answered) or the splash, which
// takes no keys, was meant for the window taking its place, which the window system has not yet
// given the keyboard. Such a key, and every key after it, is held in the order typed and handed,
// once, to the window that has the keyboard next, along the window system's own path, so that
// access keys and default buttons take it as if it had been typed there. Keys that find no window
// within a few seconds are dropped with a beep.
class TypedAheadKeys : public QObject {
public:
    TypedAheadKeys();

    // Gives whether it takes `event`, which `receiver` was about to get.
    bool take(QObject* receiver, QEvent* event);

private:
    struct HeldKey {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        bool autoRepeat;
    };

    static bool isMeantForAnotherWindow(const QObject* receiver);
    void hold(const QKeyEvent& event);
    void handOnSoon();
    void handOn();

    std::deque<HeldKey> held_;
    QElapsedTimer heldSince_;
    bool handingOn_ = false;
    bool handOnQueued_ = false;
};

} // namespace quorvane
