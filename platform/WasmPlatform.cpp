// SPDX-License-Identifier: GPL-3.0-or-later
// For a web page: Qt places the windows inside the page where the program asks, and draws their
// frames itself from the window flags. The page outlives the program, so the end is announced to
// it. Screen readers are served by a bridge of the program's own.
#include "platform/Platform.h"

#include "platform/PageKeyboard.h"
#include "platform/ScreenReaderMirror.h"

#include <QCoreApplication>

#include <emscripten/val.h>

namespace quorvane {

void preferPlacedWindows() {}

// Without an input context Qt takes the keys from the window's canvas as key presses, where it
// would otherwise focus a hidden text field and send what it types as committed text, pastes
// included.
void takeKeysAsKeyPresses() {
    qputenv("QT_IM_MODULE", "none");
}

bool platformPlacesWindows() {
    return true;
}

void askForTitleOnlyDecorations(QWidget* /*window*/, bool /*sizable*/) {}

// Qt's own bridge waits for a hidden button and has no live regions.
void bridgeToScreenReaders() {
    new ScreenReaderMirror(QCoreApplication::instance());
}

void keepKeysOnTheProgram() {
    new PageKeyboard(QCoreApplication::instance());
}

// The page listens for "quorvane-ended" (packaging/web/quorvane-page.js).
void quitProgram() {
    const emscripten::val window = emscripten::val::global("window");
    const emscripten::val ended =
        emscripten::val::global("Event").new_(std::string("quorvane-ended"));
    window.call<bool>("dispatchEvent", ended);
    QCoreApplication::quit();
}

} // namespace quorvane
