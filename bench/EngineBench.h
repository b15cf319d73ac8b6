// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchTable.h"

#include <QList>

// The engine alone: entries scored, and source lists generated, against plain number-to-text
// conversions of the same count.
QList<BenchRow> runEngineBench();
