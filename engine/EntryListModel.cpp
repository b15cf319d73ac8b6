// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EntryListModel.h"

namespace quorvane {

// Serves a flat list to Qt views, taking the row count from shown_ and not from the deque's size.
// Each change moves shown_ between its begin and end signals, so the count agrees with what the
// views are told.
int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown_);
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return at(index.row());
}

// Stops at shown_, so an entry stored but not yet announced is left out.
QStringList EntryListModel::entries() const {
    return {entries_.cbegin(), entries_.cbegin() + shown_};
}

QString EntryListModel::top() const {
    return isEmpty() ? QString() : entries_.front();
}

void EntryListModel::replace(const QStringList& entries) {
    std::deque<QString> replacement(entries.cbegin(), entries.cend());
    beginResetModel();
    // Swapping allocates nothing; the old entries leave with the local deque when the function
    // returns.
    entries_.swap(replacement);
    shown_ = entries.size();
    endResetModel();
}

void EntryListModel::append(const QString& entry) {
    entries_.push_back(entry);
    const auto row = static_cast<int>(shown_);
    beginInsertRows({}, row, row);
    ++shown_;
    endInsertRows();
}

// Taking the first entry of a deque frees memory and allocates none.
void EntryListModel::removeTop() {
    if (isEmpty())
        return;
    beginRemoveRows({}, 0, 0);
    entries_.pop_front();
    --shown_;
    endRemoveRows();
}

void EntryListModel::clear() {
    replace({});
}

} // namespace quorvane
