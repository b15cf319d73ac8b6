// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PageFocus.h"

#include <QGuiApplication>
#include <QWindow>

#include <emscripten/val.h>

namespace quorvane {

bool focusIsOnThePage() {
    const emscripten::val document = emscripten::val::global("document");
    const emscripten::val focused = document["activeElement"];
    return focused.isNull() || focused.strictlyEquals(document["body"]);
}

void focusActiveWindow() {
    if (QWindow* active = QGuiApplication::focusWindow())
        active->requestActivate();
}

void focusActiveWindowIfLost() {
    if (focusIsOnThePage())
        focusActiveWindow();
}

} // namespace quorvane
