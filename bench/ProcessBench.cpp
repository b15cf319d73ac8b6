// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProcessBench.h"

#include "Statistics.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

namespace {

constexpr int startupRuns = 15;
constexpr int memoryRuns = 3;
constexpr double startupBudget = 1.2;
constexpr double memoryBudgetMiB = 10.0;

QString probe(const QString& name) {
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

// Runs the probe to its end; returns the milliseconds it took and what it printed.
std::pair<double, QString> runProbe(const QString& name, const QStringList& arguments = {}) {
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(probe(name), arguments);
    process.waitForFinished(-1);
    const double milliseconds = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qFatal("%s failed: %s", qPrintable(name), process.readAllStandardError().constData());
    return {milliseconds, QString::fromLatin1(process.readAllStandardOutput()).trimmed()};
}

BenchRow startupRow() {
    std::vector<double> program;
    std::vector<double> bare;
    // Alternating, so a noisy moment weighs on both.
    for (int i = 0; i < startupRuns; ++i) {
        program.push_back(runProbe(QStringLiteral("quorvane_startup_probe")).first);
        bare.push_back(runProbe(QStringLiteral("quorvane_bare_startup_probe")).first);
    }
    return ratioRow(QStringLiteral("start-up to first paint (process)"), median(program),
                    median(bare), QStringLiteral("ms"), startupBudget);
}

BenchRow memoryRow() {
    std::vector<double> program;
    std::vector<double> bare;
    for (int i = 0; i < memoryRuns; ++i) {
        const auto peakMiB = [](const QString& mode) {
            return runProbe(QStringLiteral("quorvane_memory_probe"), {mode}).second.toDouble() /
                   1024.0;
        };
        program.push_back(peakMiB(QStringLiteral("program")));
        bare.push_back(peakMiB(QStringLiteral("bare")));
    }
    const double difference = median(program) - median(bare);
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
