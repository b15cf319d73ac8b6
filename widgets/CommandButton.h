// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace quorvane {

// A command button of the main, test or results window. Return and the keypad's Enter press it
// when it has the focus, as Space does: a keypad user's right hand stays on the keypad. These
// windows are no dialogs, so no button becomes a default that Enter in a text box would press.
inline QPushButton* newCommandButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(true);
    return button;
}

} // namespace quorvane
