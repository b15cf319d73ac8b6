// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TypedAheadKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace quorvane {
namespace {

// Long enough for any window to come up, even on a slow machine; a key older than that was
// typed for a window that never came.
constexpr qint64 longestWaitMilliseconds = 3000;
constexpr int lookAgainMilliseconds = 50;

QWindow* windowTakingKeys() {
    QWindow* window = QGuiApplication::focusWindow();
    return window != nullptr && window->isVisible() ? window : nullptr;
}

} // namespace

TypedAheadKeys::TypedAheadKeys() {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TypedAheadKeys::handOnSoon);
}

bool TypedAheadKeys::take(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    // The keys handed on below, and those the program sends itself, go where they were sent.
    if (handingOn_ || !event->spontaneous())
        return false;
    if (held_.empty() && !isMeantForAnotherWindow(receiver))
        return false;
    hold(*static_cast<QKeyEvent*>(event));
    handOnSoon();
    return true;
}

bool TypedAheadKeys::isMeantForAnotherWindow(const QObject* receiver) {
    if (!receiver->isWidgetType())
        return false;
    const QWidget* window = static_cast<const QWidget*>(receiver)->window();
    return !window->isVisible() || window->windowType() == Qt::SplashScreen;
}

void TypedAheadKeys::hold(const QKeyEvent& event) {
    if (held_.empty())
        heldSince_.start();
    held_.push_back(
        {event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat()});
}

// After the event being handled: the window that has the keyboard may be about to change.
void TypedAheadKeys::handOnSoon() {
    if (held_.empty() || handOnQueued_)
        return;
    handOnQueued_ = true;
    QTimer::singleShot(0, this, &TypedAheadKeys::handOn);
}

void TypedAheadKeys::handOn() {
    handOnQueued_ = false;
    const QScopedValueRollback handing(handingOn_, true);
    // A key handed on may close its window; the keys after it then wait for the next one.
    while (!held_.empty()) {
        QWindow* window = windowTakingKeys();
        if (window == nullptr || window->type() == Qt::SplashScreen)
            break;
        const HeldKey key = held_.front();
        held_.pop_front();
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, key.type, key.key, key.modifiers, key.text, key.autoRepeat);
    }
    if (held_.empty())
        return;
    if (heldSince_.elapsed() > longestWaitMilliseconds) {
        held_.clear();
        QApplication::beep();
        return;
    }
    // The window system may give no sign when the keyboard comes: look again shortly.
    handOnQueued_ = true;
    QTimer::singleShot(lookAgainMilliseconds, this, &TypedAheadKeys::handOn);
}

} // namespace quorvane
