// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/Announcer.h"

#include "widgets/AccessibleFactory.h"
#include "widgets/AnnouncementEvent.h"

#include <QAccessible>
#include <QAccessibleWidget>
#if QUORVANE_HAS_ANNOUNCEMENT_EVENT
#include <QAccessibleAnnouncementEvent>
#endif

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

// Showing the widget tells of its first message. Each later one goes out in an announcement,
// which carries its text: a screen reader that keeps the names it has read (Orca 48 does) would
// speak the old message for an appearing. A new message replaces one not yet spoken, so it is
// assertive. Without that event, each later message is told as if the widget appeared again,
// without hiding it, so a screen reader has one event to handle, not three.
void Announcer::announce(const QString& message) {
    message_ = message;
    if (!isVisible())
        return;
#if QUORVANE_HAS_ANNOUNCEMENT_EVENT
    QAccessibleAnnouncementEvent announcement(this, message_);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
#endif
    emit announced(message_);
}

} // namespace quorvane
