// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

namespace quorvane {

// The splash window, frmSplash: the wordmark and the byline on black, centred, with no title
// bar; two seconds after it loads it hands over to the main window.
class SplashWindow final : public QWidget {
    Q_OBJECT

public:
    SplashWindow();

signals:
    // The splash timer's one tick.
    void timeUp();

private:
    QTimer tmrSplash_;
};

} // namespace quorvane
