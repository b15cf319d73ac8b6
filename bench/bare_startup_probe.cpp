// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt program that shows what the program's first window shows, the wordmark and a red
// byline on black under the same window icon, ending once it has painted.
#include "bench/QuitOnFirstPaint.h"
#include "windows/ProgramIcon.h"

#include <QApplication>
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
    QApplication::setWindowIcon(quorvane::programIcon());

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
    window.show();
    return QApplication::exec();
}
