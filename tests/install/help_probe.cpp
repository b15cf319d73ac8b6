// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the help file the program would open when run from this executable's folder, so a test
// can put this beside an installed program and see what the program would find there.
#include "windows/HelpViewer.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    QTextStream(stdout) << quorvane::findHelpFile(quorvane::defaultHelpFolders()) << '\n';
    return 0;
}
