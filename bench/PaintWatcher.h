// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>

// Notes when a widget paints, so a benchmark can wait for the screen to show a change. It
// watches the whole application, so it also sees a widget created and painted after it started.
class PaintWatcher : public QObject {
public:
    using Match = std::function<bool(const QObject*)>;

    explicit PaintWatcher(Match match)
        : match_(std::move(match)) {
        qApp->installEventFilter(this);
    }
    explicit PaintWatcher(const QObject* widget)
        : PaintWatcher([widget](const QObject* painted) { return painted == widget; }) {}

    void reset() { painted_ = false; }
    // Runs the event loop until a matching widget has painted since the last reset.
    void waitForPaint() {
        while (!painted_)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && match_(watched))
            painted_ = true;
        return QObject::eventFilter(watched, event);
    }

private:
    Match match_;
    bool painted_ = false;
};

// The viewport of the test window's source list.
inline bool isSourceListViewport(const QObject* painted) {
    return painted->parent() != nullptr &&
           painted->parent()->objectName() == QStringLiteral("lstSource");
}
