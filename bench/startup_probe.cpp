// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, ending once the splash has painted.
#include "app/ApplicationSetUp.h"
#include "app/Program.h"
#include "bench/QuitOnFirstPaint.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    quorvane::prepareApplication();
    QApplication app(argc, argv);
    const QuitOnFirstPaint quit;
    quorvane::Program program;
    program.start();
    return QApplication::exec();
}
