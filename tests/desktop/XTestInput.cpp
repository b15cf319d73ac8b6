// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/desktop/XTestInput.h"

#include <QtGlobal>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

constexpr unsigned int leftButton = 1;
// The event's delay, in milliseconds: none.
constexpr unsigned long atOnce = 0;

XTestInput::Action key(XTestInput::Action::Kind kind, unsigned long keysym) {
    return {kind, keysym};
}

XTestInput::Action button(XTestInput::Action::Kind kind) {
    return {kind, 0};
}

} // namespace

XTestInput::XTestInput()
    : display_(XOpenDisplay(nullptr)) {
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (display_ == nullptr ||
        !XTestQueryExtension(display_, &eventBase, &errorBase, &major, &minor))
        qFatal("no X server with XTest on DISPLAY %s", qgetenv("DISPLAY").constData());
}

XTestInput::~XTestInput() {
    XCloseDisplay(display_);
}

void XTestInput::perform(const Actions& actions) {
    for (const Action& action : actions) {
        const bool down =
            action.kind == Action::Kind::KeyDown || action.kind == Action::Kind::ButtonDown;
        switch (action.kind) {
        case Action::Kind::KeyDown:
        case Action::Kind::KeyUp: {
            const KeyCode code = XKeysymToKeycode(display_, action.keysym);
            if (code == 0)
                qFatal("no key types keysym 0x%lx", action.keysym);
            XTestFakeKeyEvent(display_, code, down, atOnce);
            break;
        }
        case Action::Kind::ButtonDown:
        case Action::Kind::ButtonUp:
            XTestFakeButtonEvent(display_, leftButton, down, atOnce);
            break;
        }
    }
    XSync(display_, False);
}

void XTestInput::movePointerTo(QPoint position) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), position.x(), position.y(), atOnce);
    XSync(display_, False);
}

XTestInput::Actions tap(unsigned long keysym) {
    return together({keysym});
}

XTestInput::Actions together(std::initializer_list<unsigned long> keysyms) {
    XTestInput::Actions actions;
    for (const unsigned long keysym : keysyms)
        actions.append(key(XTestInput::Action::Kind::KeyDown, keysym));
    for (const unsigned long keysym : keysyms)
        actions.append(key(XTestInput::Action::Kind::KeyUp, keysym));
    return actions;
}

XTestInput::Actions withAlt(unsigned long keysym) {
    using Kind = XTestInput::Action::Kind;
    return {key(Kind::KeyDown, XK_Alt_L), key(Kind::KeyDown, keysym), key(Kind::KeyUp, keysym),
            key(Kind::KeyUp, XK_Alt_L)};
}

XTestInput::Actions clickWith(unsigned long keysym) {
    using Kind = XTestInput::Action::Kind;
    return {button(Kind::ButtonDown), key(Kind::KeyDown, keysym), button(Kind::ButtonUp),
            key(Kind::KeyUp, keysym)};
}
