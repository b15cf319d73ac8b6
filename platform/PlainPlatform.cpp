// SPDX-License-Identifier: GPL-3.0-or-later
// For systems whose windows go where the program places them, and whose window managers follow
// Qt's window flags: nothing to choose, nothing to ask. Windows is one: Qt hands a window without
// a system-menu flag to it as a title bar without control box.
#include "platform/Platform.h"

#include <QCoreApplication>

namespace quorvane {

void preferPlacedWindows() {}

void takeKeysAsKeyPresses() {}

bool platformPlacesWindows() {
    return true;
}

void askForTitleOnlyDecorations(QWidget* /*window*/, bool /*sizable*/) {}

void bridgeToScreenReaders() {}

void keepKeysOnTheProgram() {}

void quitProgram() {
    QCoreApplication::quit();
}

} // namespace quorvane
