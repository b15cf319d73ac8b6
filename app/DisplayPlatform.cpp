// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DisplayPlatform.h"

#include <QByteArray>
#include <QtGlobal>

namespace quorvane {

// Sets QT_QPA_PLATFORM to xcb in this process's own environment, where Qt looks when the
// application object is built; an empty variable counts as unset.
void preferPlacedWindows() {
    const bool waylandWithX11 =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY");
    if (waylandWithX11 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

} // namespace quorvane
