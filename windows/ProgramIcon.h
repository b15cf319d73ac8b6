// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace quorvane {

// The program's icon at every size drawn for it, for the windows' title bars and task bar. Each
// size is decoded from its picture only when the system first asks for it, so making the icon
// costs nothing.
QIcon programIcon();

// The icon at its smallest size alone, for the splash, which shows its icon nowhere yet should
// carry it: one small picture to decode before the first paint, not all of them.
QIcon smallProgramIcon();

} // namespace quorvane
