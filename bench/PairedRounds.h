// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BenchTable.h"

#include <functional>
#include <vector>

using Samples = std::vector<double>;

// The samples of every round, the program's and the baseline's side by side.
struct PairedRounds {
    std::vector<Samples> program;
    std::vector<Samples> baseline;
};

// Measures the program and its baseline in turns, so that a slow moment of the machine weighs on
// both: one warm-up round each, discarded, then `rounds` rounds, the side that goes first
// alternating from round to round. Each call of a side measures one round.
PairedRounds runPairedRounds(const std::function<Samples()>& program,
                             const std::function<Samples()>& baseline, int rounds = 9);

// A row whose verdict is on the median over the rounds of each round's ratio, `statistic` of the
// program's samples over `statistic` of the baseline's, with the lowest and highest round beside.
BenchRow pairedRow(const QString& what, const PairedRounds& rounds,
                   const std::function<double(const Samples&)>& statistic, const QString& unit,
                   double largestRatio);
