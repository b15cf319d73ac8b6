// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt program that shows one window with a line of text, ending once it has painted.
#include "QuitOnFirstPaint.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QuitOnFirstPaint quit;
    QLabel window(QStringLiteral("Quorvane"));
    window.resize(481, 221);
    window.show();
    return QApplication::exec();
}
