// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/KeypadLineEditAccessible.h"

#include "widgets/AccessibleFactory.h"
#include "widgets/KeypadLineEdit.h"

namespace quorvane {

// Answers assistive tools' questions about a KeypadLineEdit from the live box and turns their
// edits into calls on it. No text, caret or selection is cached here, so answers follow the box as
// it stands. Text edits end in eraseAsBackspaces and typeAt, which clamp positions and pass each
// character to the key handler, so a caller can find less changed than it asked for. Caret and
// selection calls change no text and bypass the handler.
KeypadLineEditAccessible::KeypadLineEditAccessible(KeypadLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

KeypadLineEdit* KeypadLineEditAccessible::box() const {
    return static_cast<KeypadLineEdit*>(widget());
}

// Each interface is a separate base at its own address within the object, so the cast must come
// before the pointer turns into void*; a plain this would hand the caller the wrong base.
void* KeypadLineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
    switch (type) {
    case QAccessible::TextInterface:
        return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
    default:
        return QAccessibleWidget::interface_cast(type);
    }
}

QAccessible::State KeypadLineEditAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !box()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString KeypadLineEditAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(kind);
}

// Windows' UI Automation sets a box's value this way.
void KeypadLineEditAccessible::setText(QAccessible::Text kind, const QString& text) {
    if (kind == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(kind, text);
}

void KeypadLineEditAccessible::selection(int selectionIndex, int* startOffset,
                                         int* endOffset) const {
    *startOffset = *endOffset = 0;
    // Both offsets are already 0 here, so a caller gets an empty range when nothing is selected.
    // The box has at most one selection, index 0.
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = box()->selectionEnd();
}

int KeypadLineEditAccessible::selectionCount() const {
    return box()->hasSelectedText() ? 1 : 0;
}

void KeypadLineEditAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void KeypadLineEditAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        box()->deselect();
}

void KeypadLineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // The box wants a start and a length: offsets 2 and 5 become start 2, length 3.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int KeypadLineEditAccessible::cursorPosition() const {
    return box()->cursorPosition();
}

void KeypadLineEditAccessible::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

QString KeypadLineEditAccessible::text(int startOffset, int endOffset) const {
    // mid takes a length of -1 as everything to the end, so offsets 4 and 3 must stop here.
    if (startOffset > endOffset)
        return {};
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int KeypadLineEditAccessible::characterCount() const {
    return static_cast<int>(box()->text().size());
}

QRect KeypadLineEditAccessible::characterRect(int offset) const {
    const QRect inBox = box()->characterRect(offset);
    return {box()->mapToGlobal(inBox.topLeft()), inBox.size()};
}

int KeypadLineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

// Moving the caret across the text scrolls the box to show it.
void KeypadLineEditAccessible::scrollToSubstring(int startIndex, int endIndex) {
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// The box's text carries no attributes of its own; one run covers all of it.
QString KeypadLineEditAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void KeypadLineEditAccessible::deleteText(int startOffset, int endOffset) {
    box()->eraseAsBackspaces(startOffset, endOffset);
}

void KeypadLineEditAccessible::insertText(int offset, const QString& text) {
    box()->typeAt(offset, text);
}

void KeypadLineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Erasing comes first so that startOffset still marks the right place for typing: replacing 1
    // to 3 of "1234" with "9" backspaces twice from 3, leaving "14", then types at 1, giving "194"
    // if the handler lets each key through unchanged.
    box()->eraseAsBackspaces(startOffset, endOffset);
    box()->typeAt(startOffset, text);
}

void installKeypadLineEditAccessibility() {
    installAccessibleInterface<KeypadLineEdit, KeypadLineEditAccessible>();
}

} // namespace quorvane
