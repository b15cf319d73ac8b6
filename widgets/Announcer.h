// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace quorvane {

// Has screen readers speak a short message at once, wherever the focus is, while nothing
// changes on screen: a widget of no size with the notification role. Where Qt has the
// announcement event, each message goes out in one, the text carried in the event; before it,
// the widget tells them it has appeared with each message, and they read its name. Screen
// readers present a notification when it appears; a description change alone is not spoken by
// every one of them.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    void announce(const QString& message);
    const QString& message() const { return message_; }

signals:
    // Each message said while the widget is shown, for a bridge of the program's own where the
    // platform's cannot carry announcements.
    void announced(const QString& message);

private:
    QString message_;
};

} // namespace quorvane
