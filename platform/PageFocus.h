// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where the browser's focus is in a web page, and bringing it back to the program's active
// window, whose element Qt reads the keys from.
namespace quorvane {

// Whether the focus is on the page itself, outside every element.
bool focusIsOnThePage();

// Activating a window focuses its canvas, where Qt reads the keys.
void focusActiveWindow();

void focusActiveWindowIfLost();

} // namespace quorvane
