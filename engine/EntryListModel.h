// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <deque>

namespace quorvane {

// The entries of one of the test window's lists, top first. The engine changes them; the window
// shows them, following the model's change signals. Entries are appended at the end and taken
// from the top, which costs the same at 32,767 entries as at 100. Memory running out while a
// change is made leaves the list as it was, and the views were told of no change: every
// allocation happens before the views hear of it, so the change can be made again.
class EntryListModel final : public QAbstractListModel {
public:
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    qsizetype count() const { return shown_; }
    bool isEmpty() const { return shown_ == 0; }
    const QString& at(qsizetype row) const { return entries_.at(static_cast<std::size_t>(row)); }
    QStringList entries() const;
    // The top entry, or the empty text when there is none.
    QString top() const;

    void replace(const QStringList& entries);
    void append(const QString& entry);
    // Takes the top entry; an empty list stays empty.
    void removeTop();
    void clear();

private:
    // An entry appended is stored first and shown after, so the rows the views know of are
    // those below `shown_`.
    std::deque<QString> entries_;
    qsizetype shown_ = 0;
};

// The data of the test window's two lists, lstSource and lstOutput.
struct TestLists {
    EntryListModel source;
    EntryListModel output;
};

} // namespace quorvane
