// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvane {

// What the program prints instead of opening its windows when `arguments` (the program's name
// first) ask for --help or --version; nothing when it should start. Every other argument is
// ignored, as the program has always done.
std::optional<QString> commandLineAnswer(const QStringList& arguments);

// Prints the answer to the command line and gives the exit status, or gives nothing when the
// program should open its windows. Needs no display, so it runs before the QApplication exists.
std::optional<int> answerCommandLine(int& argc, char** argv);

} // namespace quorvane
