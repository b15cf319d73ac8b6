// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/FillBench.h"

#include "bench/BareWindows.h"
#include "bench/BenchProgram.h"
#include "bench/PaintWatcher.h"
#include "bench/PairedRounds.h"
#include "bench/Statistics.h"

#include <QElapsedTimer>

#include <functional>

namespace {

// Times a window from receiving its source list to that list's first paint, in the program and in
// a bare list view. For each size the numbers are generated once, outside the timing, and the same
// strings go to both sides. A round makes three fills of one side, and the paired rounds become
// one table row judged by the median. One BenchProgram serves all the sizes, so each fill replaces
// the entries the previous one left in its lists.
constexpr int fillsPerRound = 3;
constexpr double fillBudget = 1.2;

// One round: the milliseconds of each of a few fills.
Samples fillRound(const std::function<double()>& fill) {
    Samples times;
    for (int i = 0; i < fillsPerRound; ++i)
        times.push_back(fill());
    return times;
}

double sinceMilliseconds(const QElapsedTimer& timer) {
    // Dividing as a double keeps the fraction: 1,500,000 ns gives 1.5 ms.
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A fresh test window, given its numbers, shown, until its source list has painted.
double programMilliseconds(BenchProgram& program, const QStringList& entries) {
    // Built before the timer starts, so the figure leaves out constructing the window, as the
    // baseline leaves out constructing its list.
    quorvane::TestWindow window(program.lists());
    PaintWatcher sourceList(isSourceListViewport);
    QElapsedTimer timer;
    timer.start();
    program.lists().source.replace(entries);
    window.show();
    window.setSourceFontSize(program.record().FontSize);
    sourceList.waitForPaint();
    return sinceMilliseconds(timer);
}

double baselineMilliseconds(const QStringList& entries) {
    BareList list;
    list.resize(151, 284);
    PaintWatcher shown(list.viewport());
    QElapsedTimer timer;
    timer.start();
    list.setEntries(entries);
    list.show();
    shown.waitForPaint();
    return sinceMilliseconds(timer);
}

} // namespace

QList<BenchRow> runFillBench() {
    QList<BenchRow> rows;
    BenchProgram program;
    for (const int entries : {10000, 32767}) {
        const QStringList numbers = program.generateNumbers(entries);
        const PairedRounds measured = runPairedRounds(
            [&] { return fillRound([&] { return programMilliseconds(program, numbers); }); },
            [&] { return fillRound([&] { return baselineMilliseconds(numbers); }); });
        rows.append(pairedRow(QStringLiteral("fill and first paint, %1 entries").arg(entries),
                              measured, median, QStringLiteral("ms"), fillBudget));
    }
    return rows;
}
