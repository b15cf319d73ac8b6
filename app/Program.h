// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ApplicationSetUp.h"
#include "engine/SeededRandom.h"
#include "engine/SystemClock.h"
#include "settings/QtSettingsStore.h"
#include "windows/MessageBoxDialogs.h"
#include "windows/WindowManager.h"

namespace quorvane {

// The whole program on the real clock, settings store and message boxes. Constructed inside a
// running QApplication, which it sets up as the program's; start() opens the splash. It emits no
// quit itself: programEnded does.
class Program {
public:
    Program();
    void start() { windows_.start(); }
    WindowManager& windows() { return windows_; }

private:
    ApplicationSetUp setUp_;
    SystemClock clock_;
    SeededRandom random_;
    QtSettingsStore settings_;
    MessageBoxDialogs dialogs_;
    WindowManager windows_;
};

} // namespace quorvane
