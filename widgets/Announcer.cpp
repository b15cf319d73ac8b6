// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Announcer.h"

#include "widgets/AccessibleFactory.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quorvane {
namespace {

// Named by the message itself, so a new message costs a screen reader no name change to read.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const Announcer*>(widget())->message();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent) {
    installAccessibleInterface<Announcer, AnnouncerAccessible>();
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

// Showing the widget tells of its first message; each later one is told as if it appeared
// again, without hiding it, so a screen reader has one event to handle, not three.
void Announcer::announce(const QString& message) {
    message_ = message;
    if (!isVisible())
        return;
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
    emit announced(message_);
}

} // namespace quorvane
