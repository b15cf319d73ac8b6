// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

#include <cstdint>
#include <functional>

namespace quorvane {

// The test window's input box. Every key that types a character, with any modifier, goes through
// the key handler as its character code, and reaches the box only if the handler lets it
// through. The keypad's Enter scores like Return and its decimal key types a full stop on every
// layout. Only Left, Right, Home, End and Delete edit the box uncounted. Nothing can be pasted,
// dropped, undone or typed over a selection past the handler.
class KeypadLineEdit : public QLineEdit {
    Q_OBJECT

public:
    // Takes a character code and returns it, or 0 when the key is cancelled.
    using KeyHandler = std::function<std::int16_t(std::int16_t)>;

    explicit KeypadLineEdit(QWidget* parent = nullptr);

    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    static QString numLockHint() { return QStringLiteral("Num Lock is off"); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void typeCharacter(QChar character);
    void showNumLockHint();

    KeyHandler keyHandler_;
};

} // namespace quorvane
