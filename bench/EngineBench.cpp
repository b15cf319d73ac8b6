// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/EngineBench.h"

#include "bench/PairedRounds.h"
#include "bench/Statistics.h"
#include "engine/GlobalRecord.h"
#include "engine/SeededRandom.h"
#include "engine/SourceList.h"
#include "tests/fakes/Typist.h"

#include <QElapsedTimer>

#include <functional>

using namespace quorvane;

namespace {

// The engine's work may be this much slower than the plain conversions it is compared with.
constexpr double engineBudget = 3.0;
constexpr int runsPerRound = 5;

// One round: the milliseconds of each of a few runs of `work`.
Samples milliseconds(const std::function<void()>& work) {
    Samples times;
    for (int i = 0; i < runsPerRound; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

// Types `entries` five-digit numbers, each followed by Enter, against a list of the same count.
Samples scoringMilliseconds(int entries) {
    return milliseconds([entries] {
        QStringList sources;
        for (int i = 0; i < entries; ++i)
            sources.append(QString::number(10000 + i % 90000));
        Typist typist(sources);
        for (int i = 0; i < entries; ++i) {
            typist.type(QString::number(10000 + (i * 7) % 90000) + u'\r');
            // Fresh counters for every entry: a whole list's keystrokes would overflow them,
            // and the benchmark would time the error prompt instead of the scoring.
            typist.record = GlobalRecord();
        }
    });
}

Samples conversionMilliseconds(int conversions) {
    return milliseconds([conversions] {
        QStringList texts;
        texts.reserve(conversions);
        for (int i = 0; i < conversions; ++i)
            texts.append(QString::number(i * 0.37, 'f', 2));
    });
}

Samples generationMilliseconds(std::int16_t sourceNum, std::int16_t decimals) {
    return milliseconds([sourceNum, decimals] {
        GlobalRecord record;
        initialiseGlobals(record);
        record.MaxNum = 10000;
        record.SourceNum = sourceNum;
        record.Decimals = decimals;
        SeededRandom random;
        generateSourceNumbers(record, random, 1234.5);
    });
}

} // namespace

QList<BenchRow> runEngineBench() {
    QList<BenchRow> rows;
    const auto row = [&rows](const QString& what, const std::function<Samples()>& engine,
                             const std::function<Samples()>& conversions) {
        rows.append(pairedRow(what, runPairedRounds(engine, conversions), median,
                              QStringLiteral("ms"), engineBudget));
    };
    for (const int entries : {10000, 32767}) {
        // Six conversions per entry: five keys and Enter.
        row(
            QStringLiteral("engine: score %1 entries of 5 digits").arg(entries),
            [entries] { return scoringMilliseconds(entries); },
            [entries] { return conversionMilliseconds(entries * 6); });
    }
    for (const std::int16_t decimals : {std::int16_t{0}, std::int16_t{2}}) {
        for (const std::int16_t sourceNum : {std::int16_t{9999}, std::int16_t{32766}}) {
            row(
                QStringLiteral("engine: generate %1 numbers, %2 decimals")
                    .arg(sourceNum + 1)
                    .arg(decimals),
                [=] { return generationMilliseconds(sourceNum, decimals); },
                [=] { return conversionMilliseconds(sourceNum + 1); });
        }
    }
    return rows;
}
