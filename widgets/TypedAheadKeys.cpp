// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TypedAheadKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace quorvane {
namespace {

// Long enough for any window to come up, even on a slow machine; keys that waited that long with
// nothing handed on were typed for a window that never came.
constexpr qint64 longestWaitMilliseconds = 5000;
// The window system may give no sign when the keyboard comes: look again this often.
constexpr int lookAgainMilliseconds = 50;

// The window that takes the keys now: shown, not the splash, and not behind a message box, which
// Qt would keep every key from.
QWindow* windowTakingKeys() {
    QWindow* window = QGuiApplication::focusWindow();
    if (window == nullptr || !window->isVisible() || window->type() == Qt::SplashScreen)
        return nullptr;
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal == nullptr || modal == window ? window : nullptr;
}

} // namespace

TypedAheadKeys::TypedAheadKeys() {
    handOnTimer_.setSingleShot(true);
    connect(&handOnTimer_, &QTimer::timeout, this, &TypedAheadKeys::handOn);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        sinceProgress_.restart();
        handOnSoon();
    });
}

bool TypedAheadKeys::take(QObject* receiver, QEvent* event) {
    // The keys handed on below go where they are sent.
    if (handingOn_)
        return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // While keys are held, an access key typed after them waits its turn with them: accepted
        // here, it reaches no shortcut now and comes as a key press, held.
        if (held_.empty())
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        break;
    default:
        return false;
    }
    // Keys the program sends itself go where they were sent.
    if (!event->spontaneous())
        return false;
    if (held_.empty()) {
        if (!isMeantForAnotherWindow(receiver))
            return false;
        // The release of the key that changed windows: its press was taken where it was typed.
        if (event->type() == QEvent::KeyRelease)
            return true;
    }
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
        sinceProgress_.start();
    held_.push_back(
        {event.type(), event.key(), event.modifiers(), event.text(), event.isAutoRepeat()});
}

// After the event being handled, or as soon as another window has the keyboard.
void TypedAheadKeys::handOnSoon() {
    if (!held_.empty())
        handOnTimer_.start(0);
}

void TypedAheadKeys::handOn() {
    // A key handed on may close its window or open another; the keys after it then wait for the
    // window that takes the keyboard next, a turn later at least.
    if (QWindow* window = windowTakingKeys(); window != nullptr && !held_.empty()) {
        const HeldKey key = held_.front();
        held_.pop_front();
        sinceProgress_.restart();
        const QScopedValueRollback handing(handingOn_, true);
        QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::SynchronousDelivery>(
            window, key.type, key.key, key.modifiers, key.text, key.autoRepeat);
        handOnSoon();
        return;
    }
    if (held_.empty())
        return;
    if (sinceProgress_.elapsed() > longestWaitMilliseconds) {
        held_.clear();
        QApplication::beep();
        return;
    }
    handOnTimer_.start(lookAgainMilliseconds);
}

} // namespace quorvane
