// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace quorvane {

// Asks an X11 window manager for a title bar and a border, and no close, minimise or maximise
// button, on a window with no control box. Some window managers (openbox among them) draw the
// buttons from the decorations of the Motif hints and ignore their functions, so both are set:
// moving, and resizing where `sizable`. Elsewhere it does nothing.
void askForTitleOnlyDecorations(QWidget* window, bool sizable);

} // namespace quorvane
