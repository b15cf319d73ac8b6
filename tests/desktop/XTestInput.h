// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>

#include <initializer_list>

struct _XDisplay;

// A keyboard and a mouse worked through the X server's XTest extension: their events come from
// the server, as a user's do, and go where it sends them, to the window it has given the focus
// to or the one under the pointer. Nothing of Qt's stands between.
class XTestInput {
public:
    // One thing a key or the left mouse button does; keys go by their X keysyms (XK_...).
    struct Action {
        enum class Kind { KeyDown, KeyUp, ButtonDown, ButtonUp };
        Kind kind;
        unsigned long keysym;
    };
    using Actions = QList<Action>;

    // Connects to the display that DISPLAY names; the program ends if it has no XTest.
    XTestInput();
    ~XTestInput();
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    // Does the actions in order, with no time between them and all sent at once, as a typist's
    // fingers that come down together; returns once the server has made their events.
    void perform(const Actions& actions);
    // Puts the pointer at `position` on the screen, in the server's pixels.
    void movePointerTo(QPoint position);

private:
    _XDisplay* display_;
};

// A key pressed and let go.
XTestInput::Actions tap(unsigned long keysym);
// Keys pressed together: each goes down in turn, then each comes up in the same order.
XTestInput::Actions together(std::initializer_list<unsigned long> keysyms);
// A key pressed while Alt is held, as for an access key.
XTestInput::Actions withAlt(unsigned long keysym);
// A click of the left button, with a key pressed while the button is down.
XTestInput::Actions clickWith(unsigned long keysym);
