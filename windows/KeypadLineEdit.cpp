// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeypadLineEdit.h"

#include "EntryScorer.h"

#include <QKeyEvent>
#include <QToolTip>

namespace quorvane {
namespace {

// Lets a handler see typed characters before they change the text of a line edit. keyPressEvent
// sorts the key; Enter, the keypad decimal, Backspace and printable text go through typeCharacter,
// which asks keyHandler_ and carries out the code it returns. Caret movement, Delete and shortcuts
// go straight to QLineEdit. Paste keys, drops, input methods and middle clicks are shut out, since
// they would bring in text the handler never saw.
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
        return true;
    default:
        return false;
    }
}

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isKeypadDecimal(const QKeyEvent* event) {
    // Accepts a comma too, since some keyboard layouts send it from the keypad's decimal key;
    // keyPressEvent turns either into a full stop. A comma from the main keys lacks the keypad
    // modifier and passes as an ordinary character.
    return isKeypadKey(event) && (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period);
}

bool isShortcut(const QKeyEvent* event) {
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

KeypadLineEdit::KeypadLineEdit(QWidget* parent)
    : QLineEdit(parent) {
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void KeypadLineEdit::keyPressEvent(QKeyEvent* event) {
    // Tested before the shortcut branch, which would hand the keys to QLineEdit and let it paste.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        return;
    }
    if (isKeypadNavigation(event))
        showNumLockHint();
    if (isEnter(event)) {
        typeCharacter(QChar(key::Enter));
    } else if (isKeypadDecimal(event)) {
        typeCharacter(QChar(key::FullStop));
    } else if (event->key() == Qt::Key_Backspace) {
        typeCharacter(QChar(key::Backspace));
    } else if (event->text().isEmpty() || event->key() == Qt::Key_Delete || isShortcut(event)) {
        QLineEdit::keyPressEvent(event);
        return;
    } else {
        for (const QChar character : event->text())
            typeCharacter(character);
    }
    event->accept();
}

void KeypadLineEdit::typeCharacter(QChar character) {
    // A unit above 0x7FFF turns negative here, and the cast back to char16_t restores it: U+FF11,
    // 65297, becomes -239 and then 65297 again.
    auto code = static_cast<std::int16_t>(character.unicode());
    // With no handler set, the code is carried out unchanged.
    if (keyHandler_)
        code = keyHandler_(code);
    if (code == key::Cancelled)
        return;
    if (code == key::Backspace)
        backspace();
    else
        insert(QString(QChar(static_cast<char16_t>(code))));
}

void KeypadLineEdit::showNumLockHint() {
    QToolTip::showText(mapToGlobal(rect().bottomLeft()), numLockHint(), this, rect(),
                       hintMilliseconds);
}

// A middle click pastes the selection on X11; the box takes no text that way.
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
