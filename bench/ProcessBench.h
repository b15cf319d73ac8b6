// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchTable.h"

#include <QList>

// Whole processes: start-up to the first painted window, and peak memory with the largest source
// list shown, each against a bare Qt program.
QList<BenchRow> runProcessBench();
