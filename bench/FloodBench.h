// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchTable.h"

// 20,000 key events posted in one burst to a running test: every key the filter admits must be
// counted, and every Enter listed.
BenchRow runFloodBench();
