// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ApplicationSetUp.h"

#include "engine/GlobalRecord.h"
#include "platform/Platform.h"
#include "widgets/WholePixelFrameStyle.h"
#include "windows/DesignFonts.h"

#include <QApplication>

namespace quorvane {

void prepareApplication() {
    preferPlacedWindows();
    takeKeysAsKeyPresses();
}

ApplicationSetUp::ApplicationSetUp() {
    QApplication::setApplicationName(productName());
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_FILE_VERSION));
    // Lets a Wayland desktop match the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral(QUORVANE_APP_ID));
    // Hiding the main window for a test, or closing the splash, never ends the program.
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutions();
    useWholePixelFrames();
    bridgeToScreenReaders();
    keepKeysOnTheProgram();
}

} // namespace quorvane
