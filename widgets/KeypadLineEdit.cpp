// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/KeypadLineEdit.h"

#include "engine/KeyCodes.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>

namespace quorvane {
namespace {

constexpr int hintMilliseconds = 2000;

bool isKeypadKey(const QKeyEvent* event) {
    return event->modifiers().testFlag(Qt::KeypadModifier);
}

// With Num Lock off the keypad sends navigation keys, which type nothing.
bool isKeypadNavigation(const QKeyEvent* event) {
    if (!isKeypadKey(event))
        return false;
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Clear:
    // Keypad 5 in a web page, where Qt takes the browser's "Clear" for Pause.
    case Qt::Key_Pause:
        return true;
    default:
        return false;
    }
}

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isKeypadDecimal(const QKeyEvent* event) {
    return isKeypadKey(event) && (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period);
}

// The caret keys and Delete, unmodified, are the only keys the box handles itself: with Shift
// they would select, and with Control they would move or delete by words.
bool isCaretOrDelete(const QKeyEvent* event) {
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

} // namespace

KeypadLineEdit::KeypadLineEdit(QWidget* parent)
    : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

// Whatever the modifiers, a key that types goes through the key handler as the characters it
// types: Alt+5 counts as a 5 where the platform types "5", and Ctrl+Z, Ctrl+V, Ctrl+A and the
// like type control characters, which the handler cancels. So undo, paste, cut and the other
// editing shortcuts never change the box. Keys that type nothing go to the window.
void KeypadLineEdit::keyPressEvent(QKeyEvent* event) {
    if (isKeypadNavigation(event))
        showNumLockHint();
    event->accept();
    if (isEnter(event)) {
        typeCharacter(QChar(key::Enter));
    } else if (isKeypadDecimal(event)) {
        typeCharacter(QChar(key::FullStop));
    } else if (event->key() == Qt::Key_Backspace) {
        typeCharacter(QChar(key::Backspace));
    } else if (isCaretOrDelete(event)) {
        deselect();
        QLineEdit::keyPressEvent(event);
    } else if (!event->text().isEmpty()) {
        for (const QChar character : event->text())
            typeCharacter(character);
    } else {
        event->ignore();
    }
}

// Characters reach the key handler one at a time, in the order typed: one whose verdict waits
// on a prompt holds back those typed after it.
void KeypadLineEdit::typeCharacter(QChar character) {
    waitingCharacters_.append(character);
    typeWaitingCharacters();
}

void KeypadLineEdit::typeWaitingCharacters() {
    while (!undecided_.has_value() && !waitingCharacters_.isEmpty()) {
        const QChar next = waitingCharacters_.front();
        waitingCharacters_.remove(0, 1);
        askKeyHandler(next);
    }
}

// The box outlives every verdict it waits for: no window is unloaded while the key handler runs.
void KeypadLineEdit::askKeyHandler(QChar character) {
    undecided_ = character;
    if (!keyHandler_) {
        takeVerdict(KeyVerdict::LetThrough);
        return;
    }
    askingNow_ = true;
    keyHandler_(static_cast<std::int16_t>(character.unicode()),
                [this](KeyVerdict verdict) { takeVerdict(verdict); });
    askingNow_ = false;
}

// A selection (made with the mouse) is dropped first, so a key changes one character at the
// caret and never replaces or erases the selected text.
void KeypadLineEdit::takeVerdict(KeyVerdict verdict) {
    const QChar character = *undecided_;
    undecided_.reset();
    if (verdict == KeyVerdict::LetThrough) {
        deselect();
        if (character.unicode() == key::Backspace)
            backspace();
        else
            insert(QString(character));
    }
    // A verdict given later, from a prompt's answer, lets the characters behind it go on.
    if (!askingNow_)
        typeWaitingCharacters();
}

void KeypadLineEdit::typeAt(int position, const QString& text) {
    if (!takesTextFromOutside())
        return;
    setCursorPosition(clampedToText(position));
    for (const QChar character : text)
        typeCharacter(character);
}

void KeypadLineEdit::eraseAsBackspaces(int start, int end) {
    if (!takesTextFromOutside())
        return;
    start = clampedToText(start);
    end = clampedToText(end);
    setCursorPosition(end);
    for (int erased = start; erased < end; ++erased)
        typeCharacter(QChar(key::Backspace));
}

// The application-modal prompts block the keyboard to every window; an assistive tool's calls
// are not blocked by Qt, so the box refuses them itself.
bool KeypadLineEdit::takesTextFromOutside() const {
    return isVisible() && isEnabled() && !isReadOnly() && QGuiApplication::modalWindow() == nullptr;
}

int KeypadLineEdit::clampedToText(int position) const {
    return std::clamp(position, 0, static_cast<int>(text().size()));
}

// Measured from the caret, the one place whose rectangle the box tells, so the box's own
// scrolling and margins are already in it.
QRect KeypadLineEdit::characterRect(int offset) const {
    const QString shown = text();
    const QFontMetrics metrics = fontMetrics();
    const QRect caret = cursorRect();
    const int left = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(cursorPosition()));
    return {left, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height()};
}

void KeypadLineEdit::showNumLockHint() {
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), numLockHint(), this, rect(),
                       hintMilliseconds);
}

// A middle click pastes the primary selection; the box takes no text that way.
void KeypadLineEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void KeypadLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace quorvane
