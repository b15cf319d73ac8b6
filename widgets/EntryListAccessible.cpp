// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/EntryListAccessible.h"

#include "widgets/AccessibleFactory.h"
#include "widgets/EntryList.h"

namespace quorvane {
namespace {

// One entry of a list, read live from the list, so it never shows an entry since removed.
class EntryAccessible : public QAccessibleInterface {
public:
    EntryAccessible(EntryListAccessible* list, qint64 serial)
        : list_(list)
        , serial_(serial) {}

    void setSerial(qint64 serial) { serial_ = serial; }
    qsizetype row() const { return list_->rowOf(serial_); }

    bool isValid() const override {
        return list_->isValid() && row() >= 0 && row() < list_->list()->count();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return list_->window(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return list_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return list_->list()->at(row());
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QRect rect() const override {
        if (!isValid())
            return {};
        const QWidget* viewport = list_->list()->viewport();
        const QRect inView = list_->list()->visualRect(row()) & viewport->rect();
        return inView.isEmpty() ? QRect() : inView.translated(viewport->mapToGlobal(QPoint()));
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.focused = list_->list()->hasFocus() && row() == list_->list()->current();
        if (rect().isEmpty()) {
            state.invisible = true;
            state.offscreen = true;
        }
        return state;
    }

private:
    EntryListAccessible* list_;
    qint64 serial_;
};

// Tells the tools which entry the keyboard is on, if the list still has the focus and the entry.
void tellOfCurrentEntry(EntryList* list) {
    const qsizetype row = list->current();
    if (!list->hasFocus() || row < 0 || row >= list->count())
        return;
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(list)->child(int(row));
    QAccessibleEvent focused(item, QAccessible::Focus);
    QAccessible::updateAccessibility(&focused);
}

} // namespace

EntryListAccessible::EntryListAccessible(EntryList* list)
    : QAccessibleWidget(list, QAccessible::List)
    , connections_{
          QObject::connect(list, &EntryList::entriesAppended, list,
                           [this](qsizetype first, qsizetype last) { appended(first, last); }),
          QObject::connect(list, &EntryList::entryAboutToBeRemoved, list,
                           [this](qsizetype index) { aboutToRemove(index); }),
          QObject::connect(list, &EntryList::aboutToBeCleared, list, [this] { aboutToClear(); }),
          // Queued, so that a tool hears of the entry after the list itself when the list has
          // just taken the focus.
          QObject::connect(
              list, &EntryList::currentMoved, list, [list] { tellOfCurrentEntry(list); },
              Qt::QueuedConnection),
      } {}

EntryListAccessible::~EntryListAccessible() {
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
    for (const auto& item : items_)
        QAccessible::deleteAccessibleInterface(item.second);
}

const EntryList* EntryListAccessible::list() const {
    return static_cast<const EntryList*>(widget());
}

QAccessibleInterface* EntryListAccessible::focusChild() const {
    const qsizetype row = list()->current();
    return list()->hasFocus() && row >= 0 ? child(static_cast<int>(row)) : nullptr;
}

int EntryListAccessible::childCount() const {
    return static_cast<int>(list()->count());
}

QAccessibleInterface* EntryListAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    const qint64 serial = topSerial_ + index;
    const auto known = items_.find(serial);
    if (known != items_.end())
        return QAccessible::accessibleInterface(known->second);
    auto* item = new EntryAccessible(const_cast<EntryListAccessible*>(this), serial);
    items_.emplace(serial, QAccessible::registerAccessibleInterface(item));
    return item;
}

int EntryListAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->parent() != this || child->role() != QAccessible::ListItem)
        return -1;
    return static_cast<int>(static_cast<const EntryAccessible*>(child)->row());
}

QAccessibleInterface* EntryListAccessible::childAt(int x, int y) const {
    const QPoint inViewport = list()->viewport()->mapFromGlobal(QPoint(x, y));
    const qsizetype index = list()->indexAt(inViewport);
    return index < 0 ? nullptr : child(static_cast<int>(index));
}

// Tools read entries live, so appended ones need no interface made to announce them; the event
// names the rows, as Qt's item views do, and costs the same for one entry as for a whole list.
void EntryListAccessible::appended(qsizetype first, qsizetype last) {
    QAccessibleTableModelChangeEvent inserted(widget(),
                                              QAccessibleTableModelChangeEvent::RowsInserted);
    inserted.setFirstRow(static_cast<int>(first));
    inserted.setLastRow(static_cast<int>(last));
    QAccessible::updateAccessibility(&inserted);
}

// The entries above the one removed take one serial number more, so those below, usually every
// other entry, keep theirs.
void EntryListAccessible::aboutToRemove(qsizetype index) {
    const qint64 removedSerial = topSerial_ + index;
    const auto removedItem = items_.find(removedSerial);
    if (removedItem != items_.end())
        forget(removedItem);
    auto above = items_.lower_bound(removedSerial);
    while (above != items_.begin()) {
        auto item = items_.extract(std::prev(above));
        ++item.key();
        static_cast<EntryAccessible*>(QAccessible::accessibleInterface(item.mapped()))
            ->setSerial(item.key());
        above = items_.insert(std::move(item)).position;
    }
    ++topSerial_;
}

void EntryListAccessible::aboutToClear() {
    while (!items_.empty())
        forget(items_.begin());
}

// Tells the tools an entry is going while its interface can still say which it is, then deletes
// the interface.
void EntryListAccessible::forget(std::map<qint64, QAccessible::Id>::iterator item) {
    const QAccessible::Id id = item->second;
    QAccessibleEvent destroyed(QAccessible::accessibleInterface(id), QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&destroyed);
    items_.erase(item);
    QAccessible::deleteAccessibleInterface(id);
}

void installEntryListAccessibility() {
    installAccessibleInterface<EntryList, EntryListAccessible>();
}

} // namespace quorvane
