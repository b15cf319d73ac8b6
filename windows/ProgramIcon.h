// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace quorvane {

// The program's icon at every size drawn for it, for the windows' title bars and task bar.
QIcon programIcon();

} // namespace quorvane
