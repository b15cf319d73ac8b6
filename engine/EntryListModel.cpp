// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EntryListModel.h"

namespace quorvane {

int EntryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant EntryListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return entries_.at(index.row());
}

QString EntryListModel::top() const {
    return entries_.isEmpty() ? QString() : entries_.first();
}

void EntryListModel::replace(const QStringList& entries) {
    beginResetModel();
    entries_ = entries;
    endResetModel();
}

void EntryListModel::append(const QString& entry) {
    const auto row = static_cast<int>(entries_.size());
    beginInsertRows({}, row, row);
    entries_.append(entry);
    endInsertRows();
}

void EntryListModel::removeTop() {
    if (entries_.isEmpty())
        return;
    beginRemoveRows({}, 0, 0);
    entries_.removeFirst();
    endRemoveRows();
}

void EntryListModel::clear() {
    replace({});
}

} // namespace quorvane
