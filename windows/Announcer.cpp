// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quorvane {
namespace {

// Passes messages to assistive tools through a zero-size widget with the Notification role, whose
// accessible name is the message.
QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object) {
    if (className == QStringLiteral("quorvane::Announcer") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent)
    : QWidget(parent) {
    // The static initialiser runs once, so further announcers do not install the factory again.
    static const bool accessibilityInstalled =
        (QAccessible::installFactory(accessibleAnnouncer), true);
    Q_UNUSED(accessibilityInstalled);
    setFixedSize(0, 0);
    setFocusPolicy(Qt::NoFocus);
}

void Announcer::announce(const QString& message) {
    setAccessibleName(message);
    if (!parentWidget()->isVisible())
        return;
    // Hiding and showing again raises a fresh accessible show event, with the new name already
    // set.
    hide();
    show();
}

} // namespace quorvane
