// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/SplashWindow.h"

#include "placement/FontFit.h"
#include "placement/OnScreen.h"
#include "placement/Twips.h"
#include "widgets/DialogBorder.h"
#include "windows/DesignFonts.h"
#include "windows/ProgramIcon.h"

#include <QLabel>
#include <QPixmap>

namespace quorvane {
namespace {

// Shows the wordmark and byline on black and reports once, through timeUp, when its time has run
// out. All the work is in the constructor, which builds the window, fits and centres it, and
// starts the timer. The window does not hide itself; that is left to whoever receives the signal.
constexpr int splashMilliseconds = 2000;

} // namespace

SplashWindow::SplashWindow()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowIcon(smallProgramIcon());
    setFixedSize(twips::size(5772, 2652));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setPixmap(QPixmap(QStringLiteral(":/assets/wordmark.png")));
    image->setGeometry(twips::rect(1080, 840, 3600, 792));

    auto* lblAuthor = new QLabel(QStringLiteral("by Quorvane Labs"), this);
    lblAuthor->setObjectName(QStringLiteral("lblAuthor"));
    lblAuthor->setGeometry(twips::rect(3960, 2040, 1692, 372));
    lblAuthor->setFont(designFont(QStringLiteral("Comic Sans MS"), 12));
    // Starts from the palette the label already has, so only the text colour differs.
    QPalette red = lblAuthor->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblAuthor->setPalette(red);

    // Fitting comes before centring because it may change the window's size.
    scaleDesign(this, fontFitFactor(this));
    drawDialogBorder(this);
    centreOnScreen(this);

    tmrSplash_.setSingleShot(true);
    tmrSplash_.setInterval(splashMilliseconds);
    connect(&tmrSplash_, &QTimer::timeout, this, &SplashWindow::timeUp);
    // Counts from construction, not from the first paint, so a late show shortens the visible
    // time.
    tmrSplash_.start();
}

} // namespace quorvane
