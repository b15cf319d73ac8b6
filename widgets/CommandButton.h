// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace quorvane {

// Whether `event` is a button's access key, and no other button's: the key that presses it.
bool isOwnAccessKey(const QEvent* event);

// A push button whose access key presses it at once. Qt's buttons answer an access key with an
// animated click that ends a tenth of a second later; keys typed meanwhile still reach the window
// the button is about to leave, where keypad Enter would press the button that has the focus
// (Alt+U and Enter typed together would start the one-minute test, not the practice).
class CommandButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    bool event(QEvent* event) override;
};

// A command button of the main, test or results window. Return and the keypad's Enter press it
// when it has the focus, as Space does: a keypad user's right hand stays on the keypad. These
// windows are no dialogs, so no button becomes a default that Enter in a text box would press.
QPushButton* newCommandButton(QWidget* parent, const QString& name, const QString& caption);

} // namespace quorvane
