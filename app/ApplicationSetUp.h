// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// How a process becomes the program, in two steps that the program, the tests' whole program
// and the benchmarks all take, so that what they run is what a user runs. A step added here
// reaches all three.

// The platform's choices that Qt reads as it starts. Call before the QApplication exists.
void prepareApplication();

// Sets the running QApplication up as the program's: its names, the rule that closing a window
// never ends it, the design fonts' substitutes, the style's frames, the bridge to screen
// readers where the platform needs one of the program's, and the keys kept on its windows. Whatever
// holds the program's windows holds one of these as its first member, so the set-up is done before
// any of them exists.
class ApplicationSetUp {
public:
    ApplicationSetUp();
};

} // namespace quorvane
