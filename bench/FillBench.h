// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchTable.h"

#include <QList>

// A test window filled with a source list until the list has first painted, against a bare list
// view filled with the same strings. Generating the numbers is timed in the engine's section.
QList<BenchRow> runFillBench();
