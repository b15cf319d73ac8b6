// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchTable.h"

#include <QList>

// Instructions executed per key, for a digit and for Enter, and per start-up, in the program and
// in its bare Qt baseline, counted by callgrind. The counts do not depend on what else the
// machine is doing, so these verdicts come out the same on every run. Needs valgrind.
QList<BenchRow> runInstructionBench();
