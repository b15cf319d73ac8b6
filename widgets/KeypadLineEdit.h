// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/KeyCodes.h"

#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <optional>

namespace quorvane {

// The test window's input box. Every key that types a character, with any modifier, goes through
// the key handler as its character code, and reaches the box only if the handler lets it
// through. The keypad's Enter scores like Return and its decimal key types a full stop on every
// layout. Only Left, Right, Home, End and Delete edit the box uncounted. Nothing can be pasted,
// dropped, undone, typed over a selection or written through the accessibility interface past
// the handler.
class KeypadLineEdit : public QLineEdit {
    Q_OBJECT

public:
    // Takes a character code and calls `decided` with the verdict on it, at once or later (when
    // a prompt it raised is answered). Until then the characters typed after it wait their turn.
    using VerdictHandler = std::function<void(KeyVerdict)>;
    using KeyHandler = std::function<void(std::int16_t code, VerdictHandler decided)>;

    explicit KeypadLineEdit(QWidget* parent = nullptr);

    void setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

    // Text that arrives other than from the keyboard (an assistive tool, dictation) comes as the
    // keys that would type it, each counted as typed. Nothing arrives while the box is not on
    // screen or a modal prompt blocks its window, as no key would.

    // Types `text` at `position`, character by character, through the key handler.
    void typeAt(int position, const QString& text);
    // Erases from `start` to `end` as Backspaces pressed at `end`, each through the key handler.
    void eraseAsBackspaces(int start, int end);

    // Where the character at `offset` is drawn, in the box's coordinates.
    QRect characterRect(int offset) const;

    static QString numLockHint() { return QStringLiteral("Num Lock is off"); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void typeCharacter(QChar character);
    void typeWaitingCharacters();
    void askKeyHandler(QChar character);
    void takeVerdict(KeyVerdict verdict);
    bool takesTextFromOutside() const;
    int clampedToText(int position) const;
    void showNumLockHint();

    KeyHandler keyHandler_;
    // Characters typed but not yet put to the key handler, oldest first.
    QString waitingCharacters_;
    // The character whose verdict is awaited, if any.
    std::optional<QChar> undecided_;
    bool askingNow_ = false;
};

} // namespace quorvane
