// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quorvane::Program program;
    program.start();
    return QApplication::exec();
}
