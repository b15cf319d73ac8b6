// SPDX-License-Identifier: GPL-3.0-or-later
// For a web page: Qt places the windows inside the page where the program asks, and draws their
// frames itself from the window flags. The page outlives the program, so the end is announced to
// it, and the program stays idle in it. Screen readers are served by a bridge of the program's own.
#include "platform/Platform.h"

#include "platform/PageKeyboard.h"
#include "platform/ScreenReaderMirror.h"

#include <QCoreApplication>
#include <QEvent>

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

namespace {

// Ends nothing: Qt's own listeners in the page outlive the application, so an application that
// ended would be destroyed while a late key or click, or the page's unload, still calls into it.
class StayIdle : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        return event->type() == QEvent::Quit;
    }
};

} // namespace

// The page listens for "quorvane-ended" (packaging/web/quorvane-page.js) and says that the program
// has ended; the program, its windows closed, stays idle in the page until the page is left.
void quitProgram() {
    static bool alreadyEnded = false;
    if (alreadyEnded)
        return;
    alreadyEnded = true;
    const emscripten::val window = emscripten::val::global("window");
    const emscripten::val ended =
        emscripten::val::global("Event").new_(std::string("quorvane-ended"));
    window.call<bool>("dispatchEvent", ended);
    QCoreApplication::instance()->installEventFilter(new StayIdle(QCoreApplication::instance()));
}

} // namespace quorvane
