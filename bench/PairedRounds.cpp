// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/PairedRounds.h"

#include "bench/Statistics.h"

#include <algorithm>

// Runs two workloads by turns and condenses their samples into one table row. runPairedRounds
// pushes once to each side per round, so equal indexes hold the same round. pairedRow relies on
// that to divide round by round before it takes medians.
PairedRounds runPairedRounds(const std::function<Samples()>& program,
                             const std::function<Samples()>& baseline, int rounds) {
    program();
    baseline();
    PairedRounds measured;
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            measured.program.push_back(program());
            measured.baseline.push_back(baseline());
        } else {
            measured.baseline.push_back(baseline());
            measured.program.push_back(program());
        }
    }
    return measured;
}

BenchRow pairedRow(const QString& what, const PairedRounds& rounds,
                   const std::function<double(const Samples&)>& statistic, const QString& unit,
                   double largestRatio) {
    Samples program;
    Samples baseline;
    Samples ratios;
    for (std::size_t round = 0; round < rounds.program.size(); ++round) {
        program.push_back(statistic(rounds.program[round]));
        baseline.push_back(statistic(rounds.baseline[round]));
        ratios.push_back(program.back() / baseline.back());
    }
    // Needs at least one round: with none, both iterators are end() and must not be read.
    const auto [lowest, highest] = std::minmax_element(ratios.begin(), ratios.end());
    // The median of the ratios is not the quotient of the two medians beside it: ratios 1.0, 1.1
    // and 3.0 give 1.1 with [1.00-3.00].
    return ratioRow(what, median(program), median(baseline), median(ratios), unit, largestRatio,
                    QStringLiteral(" [%1-%2]").arg(*lowest, 0, 'f', 2).arg(*highest, 0, 'f', 2));
}
