// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>

class QKeyEvent;

namespace quorvane {

// Keys typed ahead of a window. A key that reaches a window already hidden (the main window just
// left for the About box or the test window, a message box just answered) or the splash, which
// takes no keys, was meant for the window taking its place, which the window system has not yet
// given the keyboard. Such a key, and every key after it, is held in the order typed and handed,
// once, to the window that has the keyboard next, along the window system's own path, so that
// access keys and default buttons take it as if it had been typed there, one key a turn, so that a
// window a key opens can take the keys after it. Keys that find no window within a few seconds of
// the last one handed on are dropped with a beep.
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
    // Since a key was last handed on, or the keyboard went to another window.
    QElapsedTimer sinceProgress_;
    QTimer handOnTimer_;
    bool handingOn_ = false;
};

} // namespace quorvane
