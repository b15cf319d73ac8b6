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

// A ratio row: program / baseline against a largest allowed ratio.
BenchRow ratioRow(const QString& what, double program, double baseline, const QString& unit,
                  double largestRatio);

void printHeader();
void printRow(const BenchRow& row);
