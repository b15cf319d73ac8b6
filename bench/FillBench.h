#pragma once

#include "BenchTable.h"

#include <QList>

// Starting a test until its source list has first painted, against a bare list view filled
// with the same strings.
QList<BenchRow> runFillBench();
