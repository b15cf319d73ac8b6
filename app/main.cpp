// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationSetUp.h"
#include "app/CommandLine.h"
#include "app/Program.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Answered before the QApplication, which needs a display.
    if (const std::optional<int> status = quorvane::answerCommandLine(argc, argv))
        return *status;
    quorvane::prepareApplication();
    QApplication app(argc, argv);
    quorvane::Program program;
    program.start();
    return QApplication::exec();
}
