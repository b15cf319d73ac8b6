// SPDX-License-Identifier: GPL-3.0-or-later
// Prints every benchmark beside its baseline, measured in the same run, and whether each budget
// holds. Runs on the offscreen platform, caret blink off, so only the program's own work counts.
// Arguments name the sections to run (engine, keystroke, fill, process, flood); none runs all of
// these. The instruction counts run under valgrind, only when named (instructions).
#include "bench/EngineBench.h"
#include "bench/FillBench.h"
#include "bench/FloodBench.h"
#include "bench/InstructionBench.h"
#include "bench/KeystrokeBench.h"
#include "bench/ProcessBench.h"

#include <QApplication>

#include <cstdio>
#include <functional>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);

    struct Section {
        QString name;
        std::function<QList<BenchRow>()> run;
        bool onlyWhenNamed = false;
    };
    const QList<Section> sections{
        {QStringLiteral("engine"), runEngineBench},
        {QStringLiteral("keystroke"), runKeystrokeBench},
        {QStringLiteral("fill"), runFillBench},
        {QStringLiteral("process"), runProcessBench},
        {QStringLiteral("flood"), [] { return QList<BenchRow>{runFloodBench()}; }},
        {QStringLiteral("instructions"), runInstructionBench, true},
    };
    const QStringList chosen = QApplication::arguments().mid(1);

    printHeader();
    int overBudget = 0;
    for (const Section& section : sections) {
        if (chosen.isEmpty() ? section.onlyWhenNamed : !chosen.contains(section.name))
            continue;
        for (const BenchRow& row : section.run()) {
            printRow(row);
            overBudget += row.withinBudget ? 0 : 1;
        }
    }
    std::printf("%d of the budgets missed\n", overBudget);
    return overBudget == 0 ? 0 : 1;
}
