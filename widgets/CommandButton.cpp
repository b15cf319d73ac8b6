// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/CommandButton.h"

#include <QShortcutEvent>

namespace quorvane {

// An access key that several buttons share only moves the focus, as Qt's buttons do.
bool isOwnAccessKey(const QEvent* event) {
    return event->type() == QEvent::Shortcut &&
           !static_cast<const QShortcutEvent*>(event)->isAmbiguous();
}

bool CommandButton::event(QEvent* event) {
    if (isOwnAccessKey(event) && isEnabled()) {
        click();
        return true;
    }
    return QPushButton::event(event);
}

QPushButton* newCommandButton(QWidget* parent, const QString& name, const QString& caption) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(true);
    return button;
}

} // namespace quorvane
