// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/HeldKeys.h"

#include <QObject>

#include <emscripten/val.h>

namespace quorvane {

// In a web page the browser's focus can leave the program's windows while one of them is still
// the active one: a tool tip or a menu that took it and is hidden leaves it on the page, and so
// does a click beside the windows. The keys typed then would reach the browser instead (F1 its
// own help) and never the program. While it lives, this brings the focus back to the active
// window whenever it falls to the page, and keeps the browser's own meaning off the keys the
// program uses. It also activates a tool window as it opens, as desktops do and the page does not,
// and holds the keys typed ahead of a window until one can take them (HeldKeys). Once the program
// has ended, the keys are the page's.
class PageKeyboard : public QObject {
public:
    explicit PageKeyboard(QObject* parent);
    ~PageKeyboard() override;

    HeldKeys& heldKeys() { return heldKeys_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    emscripten::val document_;
    HeldKeys heldKeys_;
};

} // namespace quorvane
