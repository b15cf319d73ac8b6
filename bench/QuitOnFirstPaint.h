// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the program once its first window has painted. Watching the whole application catches a
// paint that happens inside show(), before the event loop runs; the quit waits for the loop.
// Timers never fire: a start-up paints long before any of its timers is due, but under an
// instruction counter everything runs many times slower, and a timer's work would be counted as
// start-up.
// In a web page it does nothing: the page benchmark watches the first paint from outside, and a
// page that quits takes its windows with it.
class QuitOnFirstPaint : public QObject {
public:
    QuitOnFirstPaint() {
#ifndef Q_OS_WASM
        qApp->installEventFilter(this);
#endif
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer)
            return true;
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool painted_ = false;
};
