// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchTable.h"

#include <QList>

// From posting a key to the input box until the box has repainted, for a digit and for Enter,
// with source lists of several sizes, against bare Qt widgets doing the same edit.
QList<BenchRow> runKeystrokeBench();
