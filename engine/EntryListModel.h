// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace quorvane {

// The entries of one of the test window's lists, top first. The engine changes them; the window
// shows them, following the model's change signals. Entries are appended at the end and taken
// from the top, which costs the same at 32,767 entries as at 100.
class EntryListModel final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    qsizetype count() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    const QString& at(qsizetype row) const { return entries_.at(row); }
    const QStringList& entries() const { return entries_; }
    // The top entry, or the empty text when there is none.
    QString top() const;

    void replace(const QStringList& entries);
    void append(const QString& entry);
    // Takes the top entry; an empty list stays empty.
    void removeTop();
    void clear();

private:
    QStringList entries_;
};

// The data of the test window's two lists, lstSource and lstOutput.
struct TestLists {
    EntryListModel source;
    EntryListModel output;
};

} // namespace quorvane
