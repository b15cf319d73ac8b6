// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

namespace quorvane {

class KeypadLineEdit;

// What assistive tools see of the input box: an editable text whose every edit (set, insert,
// replace, delete, paste, cut) reaches the box as keys through its key handler, so that nothing
// appears uncounted. A deletion is counted as the Backspaces that would erase the same text.
class KeypadLineEditAccessible : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit KeypadLineEditAccessible(KeypadLineEdit* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text kind, const QString& text) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    KeypadLineEdit* box() const;
};

// Lets assistive tools see every KeypadLineEdit through a KeypadLineEditAccessible. Called by
// whoever creates input boxes, before it does; calling it again does nothing.
void installKeypadLineEditAccessibility();

} // namespace quorvane
