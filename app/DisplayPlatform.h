// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// On a Wayland desktop that also offers X11 (XWayland), asks Qt for X11, where windows go where
// the program places them and report where they are; the user's own choice of platform
// (QT_QPA_PLATFORM) always wins. A Wayland-only session runs natively. Call before the
// QApplication exists.
void preferPlacedWindows();

} // namespace quorvane
