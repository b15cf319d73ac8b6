// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QLatin1String>
#include <QObject>

namespace quorvane {

// Lets assistive tools see every `Widget` through an `Interface` of ours instead of Qt's own.
// Installing it again does nothing.
template <typename Widget, typename Interface> void installAccessibleInterface() {
    static const bool installed =
        (QAccessible::installFactory(
             [](const QString& className, QObject* object) -> QAccessibleInterface* {
                 if (className == QLatin1String(Widget::staticMetaObject.className()) &&
                     object->isWidgetType())
                     return new Interface(static_cast<Widget*>(object));
                 return nullptr;
             }),
         true);
    Q_UNUSED(installed);
}

} // namespace quorvane
