// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

namespace quorvane {

// Places a window of fixed size so that its outer frame is centred on the primary screen.
void centreOnScreen(QWidget* window);

// Places a window's client area, not its outer frame, at `topLeft`: the designs give client
// areas, and the window manager adds its frame around them.
void placeClientArea(QWidget* window, QPoint topLeft);

// The margins the window manager's frame adds around the client area; before it has drawn the
// frame, an estimate: a title bar and no border.
QMargins frameMargins(const QWidget* window);

// The height of the window's title bar: the frame's own once the window manager has drawn it,
// else the style's estimate.
int titleBarHeight(const QWidget* window);

// Whether the whole title bar of an outer frame at `frame` lies on one available screen, so the
// user can grab it.
bool titleBarOnAScreen(QRect frame, int titleBarHeight);

// Moves the window just far enough for its outer frame to lie on the available area of its
// screen; a window the user may size that is larger than that area is first sized down to it.
// Where the window already fits it does not move.
void keepOnScreen(QWidget* window);

} // namespace quorvane
