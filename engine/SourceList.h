// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace quorvane {

struct GlobalRecord;
class RandomSource;

// The numbers of a new test: SourceNum + 1 of them (none when SourceNum is negative), drawn
// between MinNum and MaxNum with Decimals decimals, from a source re-seeded with the clock.
// A range whose width (MaxNum - MinNum + 1) does not fit 32 bits raises Overflow.
QStringList generateSourceNumbers(const GlobalRecord& record, RandomSource& random,
                                  double clockSeconds);

} // namespace quorvane
