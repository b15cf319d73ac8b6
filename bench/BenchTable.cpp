// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/BenchTable.h"

#include <cstdio>

// Turns measurements into finished text cells and prints them as aligned columns on standard
// output. The header and the rows go through one shared format string, which keeps their columns
// in line. The ratio is passed in rather than computed from the two figures, and the verdict uses
// its unrounded value: against a budget of 1.1, a ratio of 1.104 prints as 1.10 and is still over.
BenchRow ratioRow(const QString& what, double program, double baseline, double ratio,
                  const QString& unit, double largestRatio, const QString& spread) {
    return {what,
            QString::number(program, 'f', 3) + u' ' + unit,
            QString::number(baseline, 'f', 3) + u' ' + unit,
            QString::number(ratio, 'f', 2) + spread,
            QStringLiteral("<= ") + QString::number(largestRatio, 'f', 1),
            ratio <= largestRatio};
}

namespace {

void printColumns(const QString& what, const QString& program, const QString& baseline,
                  const QString& comparison, const QString& budget, const QString& verdict) {
    std::printf("%-46s %16s %16s %17s %8s  %s\n", qPrintable(what), qPrintable(program),
                qPrintable(baseline), qPrintable(comparison), qPrintable(budget),
                qPrintable(verdict));
}

} // namespace

void printHeader() {
    printColumns(QStringLiteral("measure"), QStringLiteral("program"), QStringLiteral("baseline"),
                 QStringLiteral("ratio/diff"), QStringLiteral("budget"), QStringLiteral("verdict"));
}

void printRow(const BenchRow& row) {
    printColumns(row.what, row.program, row.baseline, row.comparison, row.budget,
                 row.withinBudget ? QStringLiteral("ok") : QStringLiteral("OVER"));
    // Flushed row by row, so that finished rows show at once even through a pipe and are not lost
    // if a later measurement aborts.
    std::fflush(stdout);
}
