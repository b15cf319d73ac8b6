// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ProcessBench.h"

#include "bench/BenchProbes.h"
#include "bench/PairedRounds.h"
#include "bench/Statistics.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {

// Times and measures probe programs run as child processes and turns the results into two table
// rows. runProbe starts each child: the start-up row uses the time it returns, the memory row the
// text the child printed. Start-up goes through runPairedRounds and is judged by ratio, memory by
// the difference of two medians.
constexpr int startupsPerRound = 3;
constexpr int memoryRuns = 3;
constexpr double startupBudget = 1.2;
constexpr double memoryBudgetMiB = 10.0;

// Runs the probe to its end; returns the milliseconds it took and what it printed.
std::pair<double, QString> runProbe(const QString& name, const QStringList& arguments = {}) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(probePath(name), arguments);
    // -1 means no time limit, so a probe that never ends blocks the benchmark. The time spans
    // process creation through exit, not just the probe's own work.
    process.waitForFinished(-1);
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(name), process.readAllStandardError().constData());
    return {milliseconds, QString::fromLatin1(process.readAllStandardOutput()).trimmed()};
}

// One call is one round of three launches, which the median passed to pairedRow reduces to one
// figure.
Samples startupMilliseconds(const QString& probeName) {
    Samples times;
    for (int i = 0; i < startupsPerRound; ++i)
        times.push_back(runProbe(probeName).first);
    return times;
}

BenchRow startupRow() {
    const PairedRounds rounds = runPairedRounds(
        [] { return startupMilliseconds(QStringLiteral("quorvane_startup_probe")); },
        [] { return startupMilliseconds(QStringLiteral("quorvane_bare_startup_probe")); });
    return pairedRow(QStringLiteral("start-up to first paint (process)"), rounds, median,
                     QStringLiteral("ms"), startupBudget);
}

BenchRow memoryRow() {
    std::vector<double> program;
    std::vector<double> bare;
    for (int i = 0; i < memoryRuns; ++i) {
        // The probe prints KiB, so 51200 becomes 50.0 MiB.
        const auto peakMiB = [](const QString& mode) {
            return runProbe(QStringLiteral("quorvane_memory_probe"), {mode}).second.toDouble() /
                   1024.0;
        };
        program.push_back(peakMiB(QStringLiteral("program")));
        bare.push_back(peakMiB(QStringLiteral("bare")));
    }
    const double difference = median(program) - median(bare);
    // A negative difference brings its own minus, so only the plus is added: 3.2 shows as +3.2
    // MiB, -0.4 as -0.4 MiB. The verdict uses the unrounded value, so 10.04 shows as +10.0 yet
    // misses the budget.
    return {QStringLiteral("peak memory, 32767 entries shown"),
            QString::number(median(program), 'f', 1) + QStringLiteral(" MiB"),
            QString::number(median(bare), 'f', 1) + QStringLiteral(" MiB"),
            QStringLiteral("%1%2 MiB").arg(difference >= 0 ? "+" : "").arg(difference, 0, 'f', 1),
            QStringLiteral("+%1 MiB").arg(memoryBudgetMiB, 0, 'f', 0),
            difference <= memoryBudgetMiB};
}

} // namespace

QList<BenchRow> runProcessBench() {
    return {startupRow(), memoryRow()};
}
