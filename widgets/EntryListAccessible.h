// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <QMetaObject>

#include <array>
#include <map>

namespace quorvane {

class EntryList;

// What screen readers see of an EntryList: a list whose children are its entries, in order,
// each named by its text. An entry's interface is made only when a tool asks for it and is kept
// under a serial number that removing the top entry leaves unchanged, so a change costs the same
// at 32,767 entries as at 100, however many entries a tool has looked at.
class EntryListAccessible : public QAccessibleWidget {
public:
    explicit EntryListAccessible(EntryList* list);
    ~EntryListAccessible() override;

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The entry the keyboard is on, while the list has the focus.
    QAccessibleInterface* focusChild() const override;

    const EntryList* list() const;
    // The row the entry with this serial number is at now.
    qsizetype rowOf(qint64 serial) const { return static_cast<qsizetype>(serial - topSerial_); }

private:
    void appended(qsizetype first, qsizetype last);
    void aboutToRemove(qsizetype index);
    void aboutToClear();
    void forget(std::map<qint64, QAccessible::Id>::iterator item);

    // The serial number of the entry at row 0.
    qint64 topSerial_ = 0;
    mutable std::map<qint64, QAccessible::Id> items_;
    std::array<QMetaObject::Connection, 4> connections_;
};

// Lets assistive tools see every EntryList through an EntryListAccessible. Called by whoever
// creates lists, before it does; calling it again does nothing.
void installEntryListAccessibility();

} // namespace quorvane
