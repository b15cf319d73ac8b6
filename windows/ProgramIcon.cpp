// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/ProgramIcon.h"

namespace quorvane {

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/assets/quorvane-%1.png").arg(size));
    return icon;
}

} // namespace quorvane
