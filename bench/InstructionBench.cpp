// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/InstructionBench.h"

#include "bench/BenchProbes.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Runs probe programs under callgrind and compares instruction counts instead of times. Each count
// takes a new process: valgrind is started, waited for, and its total read from the file callgrind
// wrote. Key probes are counted only inside the matching function and divided by the number of
// keys, while start-up probes are counted whole. A probe that fails, or an output without a total,
// ends the benchmark through qFatal, since there would be no figure to put in the row.
constexpr int countedKeys = 100;
// Counts hold still, so one budget holds every ratio tightly.
constexpr double instructionBudget = 1.1;

// The total that callgrind writes at the end of its output file.
double totalInstructions(const QString& outputFile) {
    QFile output(outputFile);
    if (!output.open(QIODevice::ReadOnly))
        qFatal("no callgrind output in %s", qPrintable(outputFile));
    // The multiline option lets ^ match at the start of every line, not just of the file. The
    // first line that fits, such as "summary: 123456", gives the total.
    const auto total = QRegularExpression(QStringLiteral("^(?:totals|summary): (\\d+)"),
                                          QRegularExpression::MultilineOption)
                           .match(QString::fromLatin1(output.readAll()));
    if (!total.hasMatch())
        qFatal("no total in %s", qPrintable(outputFile));
    // A double holds whole numbers exactly up to 2 to the power 53, so the count loses nothing
    // here.
    return total.captured(1).toDouble();
}

// Runs a probe under callgrind and returns the instructions it executed; with `countedFunction`,
// only those executed inside calls of that function.
double countInstructions(const QString& probe, const QStringList& arguments,
                         const QString& countedFunction = {}) {
    // The folder is deleted with the output file in it when this function returns, so the total
    // has to be read before then.
    const QTemporaryDir folder;
    const QString outputFile = folder.filePath(QStringLiteral("callgrind.out"));
    QStringList valgrindArguments{QStringLiteral("--tool=callgrind"),
                                  QStringLiteral("--callgrind-out-file=") + outputFile};
    if (!countedFunction.isEmpty()) {
        // Collection starts switched off and flips on entering and on leaving a matching function,
        // which leaves the probe's set-up out. Because it flips, a matching function called from
        // inside another one would switch the counting off.
        valgrindArguments << QStringLiteral("--collect-atstart=no")
                          << QStringLiteral("--toggle-collect=") + countedFunction;
    }
    QProcess valgrind;
    // A fixed hash seed, so that the hash tables do the same work on every run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_HASH_SEED"), QStringLiteral("0"));
    valgrind.setProcessEnvironment(environment);
    valgrind.start(QStringLiteral("valgrind"),
                   valgrindArguments + QStringList{probePath(probe)} + arguments);
    // The -1 waits without a time limit, since a program runs many times slower under callgrind.
    // The wait also returns false when valgrind could not be started at all.
    if (!valgrind.waitForFinished(-1) || valgrind.exitStatus() != QProcess::NormalExit ||
        valgrind.exitCode() != 0) {
        qFatal("valgrind could not run %s (tools/install-deps.sh bench installs it): %s",
               qPrintable(probe), valgrind.readAllStandardError().constData());
    }
    return totalInstructions(outputFile);
}

// Thousands of instructions per measured key.
double perKey(const QString& side, const QString& key, int entries) {
    const QStringList arguments{side, key, QString::number(entries), QString::number(countedKeys)};
    // The total covers all 100 counted keys: 5,000,000 instructions are 50,000 a key, returned as
    // 50.
    return countInstructions(QStringLiteral("quorvane_key_probe"), arguments,
                             QStringLiteral("*countedKey*")) /
           countedKeys / 1e3;
}

BenchRow row(const QString& what, double program, double baseline, const QString& unit,
             double budget) {
    return ratioRow(what, program, baseline, program / baseline, unit, budget);
}

} // namespace

QList<BenchRow> runInstructionBench() {
    QList<BenchRow> rows;
    const QString perKeyUnit = QStringLiteral("kIr");
    const QString program = QStringLiteral("program");
    // Keeps the program's Enter counts by list size, so the comparison after the loop needs no
    // further probe runs. The sizes read there must be among those the loop measures, as a missing
    // key would read as 0.
    QMap<int, double> programEnter;
    for (const int entries : {100, 32767}) {
        for (const QString& key : {QStringLiteral("digit"), QStringLiteral("enter")}) {
            const double programCount = perKey(program, key, entries);
            rows.append(row(QStringLiteral("instructions: %1, %2 entries").arg(key).arg(entries),
                            programCount, perKey(QStringLiteral("bare"), key, entries), perKeyUnit,
                            instructionBudget));
            if (key == QStringLiteral("enter"))
                programEnter[entries] = programCount;
        }
    }
    // Here the program is its own baseline: the row holds only if Enter costs at most 1.1 times as
    // much with the long list as with the short one.
    rows.append(row(QStringLiteral("instructions: Enter at 32767 vs at 100 entries"),
                    programEnter[32767], programEnter[100], perKeyUnit, instructionBudget));
    rows.append(row(QStringLiteral("instructions: start-up to first paint"),
                    countInstructions(QStringLiteral("quorvane_startup_probe"), {}) / 1e6,
                    countInstructions(QStringLiteral("quorvane_bare_startup_probe"), {}) / 1e6,
                    QStringLiteral("MIr"), instructionBudget));
    return rows;
}
