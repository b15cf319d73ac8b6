// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One line of the benchmark table: the program's figure beside its baseline, measured in the
// same run, and whether the budget holds.
struct BenchRow {
    QString what;
    QString program;
    QString baseline;
    QString comparison;
    QString budget;
    bool withinBudget;
};

// A ratio row: the verdict is on `ratio` against a largest allowed ratio; `spread`, when given,
// follows the ratio.
BenchRow ratioRow(const QString& what, double program, double baseline, double ratio,
                  const QString& unit, double largestRatio, const QString& spread = {});

void printHeader();
void printRow(const BenchRow& row);
