// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane {

// What the engine needs from the main (set-up) window, frmTovrin.
class MainWindowOperations {
public:
    virtual ~MainWindowOperations() = default;
    virtual QString txtMin() const = 0;
    virtual QString txtMax() const = 0;
    virtual QString txtSourceNum() const = 0;
    // Hidden, the window keeps its fields and menu check marks for the next test.
    virtual void hide() = 0;
    virtual void show() = 0;
};

} // namespace quorvane
