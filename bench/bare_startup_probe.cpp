// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt program that shows what the program's first window shows, the wordmark and a red
// byline on black, with the window icon set up as a plain Qt program does before its first window;
// it ends once it has painted. Shown in its normal state, as the program shows its windows: a web
// page would otherwise fill itself with it.
#include "bench/QuitOnFirstPaint.h"
#ifdef __EMSCRIPTEN__
#include "windows/DesignFonts.h"
#endif

#include <QApplication>
#include <QIcon>
#include <QLabel>

namespace {

void setColour(QWidget& widget, QPalette::ColorRole role, Qt::GlobalColor colour) {
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QuitOnFirstPaint quit;
#ifdef __EMSCRIPTEN__
    // The page has no fonts but those the program carries: Qt's own are left out of its link.
    quorvane::installFontSubstitutions();
#endif
    // The window icon as bare Qt sets it, not through the program's own icon code, which is
    // what is measured against this.
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/quorvane-%1.png").arg(size));
    QApplication::setWindowIcon(icon);

    QWidget window;
    window.setFixedSize(481, 221);
    window.setAutoFillBackground(true);
    setColour(window, QPalette::Window, Qt::black);
    QLabel wordmark(&window);
    wordmark.setPixmap(QPixmap(QStringLiteral(":/assets/wordmark.png")));
    wordmark.setGeometry(90, 70, 300, 66);
    QLabel byline(QStringLiteral("by Quorvane Labs"), &window);
    byline.setFont(QFont(QStringLiteral("Comic Neue"), 12));
    setColour(byline, QPalette::WindowText, Qt::red);
    byline.setGeometry(330, 170, 141, 31);
    window.showNormal();
    return QApplication::exec();
}
