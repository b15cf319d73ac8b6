// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/KeystrokeBench.h"

#include "bench/KeystrokeSubject.h"
#include "bench/PairedRounds.h"
#include "bench/Statistics.h"
#include "tests/fakes/RecordingBridge.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QtPlugin>

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

namespace {

constexpr int keysPerRound = 300;
constexpr double keystrokeBudget = 1.1;
constexpr double flatBudget = 1.1;

// One round: microseconds from posting each measured key until the box has repainted.
Samples keyTimes(KeystrokeSubject& subject, MeasuredKey measured) {
    Samples times;
    subject.focus();
    subject.typePairs(measured, keysPerRound, [&](MeasuredKey key) {
        QElapsedTimer timer;
        timer.start();
        subject.press(key);
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
    });
    return times;
}

BenchRow keyRow(const QString& what, KeystrokeSubject& program, KeystrokeSubject& baseline,
                MeasuredKey key, double budget) {
    const PairedRounds rounds = runPairedRounds([&] { return keyTimes(program, key); },
                                                [&] { return keyTimes(baseline, key); });
    return pairedRow(what, rounds, median, QStringLiteral("us"), budget);
}

// A digit and Enter at `entries` entries, in the program and in the bare window.
void addKeyRows(QList<BenchRow>& rows, int entries, const QString& condition) {
    ProgramKeystrokes program(entries);
    BareKeystrokes baseline(entries);
    for (const auto& [key, name] :
         {std::pair{MeasuredKey::Digit, "digit"}, std::pair{MeasuredKey::Enter, "Enter"}}) {
        rows.append(keyRow(QStringLiteral("keystroke: %1%2, %3 entries, median")
                               .arg(QLatin1String(name), condition)
                               .arg(entries),
                           program.keys(), baseline.keys(), key, keystrokeBudget));
    }
}

// The longest list with a screen reader listening: accessibility switched on (where the platform
// lets a program do it) and every accessibility event read as a screen reader's bridge reads it.
void addListenedRows(QList<BenchRow>& rows) {
    QAccessible::setActive(true);
    RecordingBridge::startListening();
    addKeyRows(rows, 32767, QStringLiteral(", reader on"));
    RecordingBridge::stop();
    QAccessible::setActive(false);
}

} // namespace

QList<BenchRow> runKeystrokeBench() {
    QList<BenchRow> rows;
    for (const int entries : {100, 10000, 32767})
        addKeyRows(rows, entries, QString());
    ProgramKeystrokes largest(32767);
    ProgramKeystrokes smallest(100);
    rows.append(keyRow(QStringLiteral("keystroke: Enter at 32767 vs at 100 entries"),
                       largest.keys(), smallest.keys(), MeasuredKey::Enter, flatBudget));
    addListenedRows(rows);
    return rows;
}
