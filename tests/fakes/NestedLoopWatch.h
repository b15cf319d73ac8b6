// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QThread>

#include <algorithm>

// Watches every event the program handles for an event loop nested in the one it runs in: a
// dialog's or a menu's exec(). A test function runs outside any loop (level 0), so any level
// above the one the watch starts at is a nested loop.
class NestedLoopWatch final : public QObject {
public:
    NestedLoopWatch()
        : startLevel_(QThread::currentThread()->loopLevel()) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~NestedLoopWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    // How many loops deep, beyond the starting one, any event was handled.
    int deepestNesting() const { return deepest_ - startLevel_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        deepest_ = std::max(deepest_, QThread::currentThread()->loopLevel());
        return QObject::eventFilter(watched, event);
    }

private:
    int startLevel_;
    int deepest_ = startLevel_;
};
