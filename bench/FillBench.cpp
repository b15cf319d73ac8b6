// SPDX-License-Identifier: GPL-3.0-or-later
#include "FillBench.h"

#include "BareWindows.h"
#include "BenchProgram.h"
#include "PaintWatcher.h"
#include "Statistics.h"

#include <QElapsedTimer>

namespace {

constexpr int repeats = 7;
constexpr double fillBudget = 1.2;

double sinceMilliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// A fresh test window, given its numbers, shown, until its source list has painted.
std::vector<double> programMilliseconds(const QStringList& entries) {
    BenchProgram program;
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        quorvane::TestWindow window(program.engine());
        PaintWatcher sourceList(isSourceListViewport);
        QElapsedTimer timer;
        timer.start();
        window.appendSources(entries);
        window.show();
        window.setSourceFontSize(program.record().FontSize);
        sourceList.waitForPaint();
        times.push_back(sinceMilliseconds(timer));
    }
    return times;
}

std::vector<double> baselineMilliseconds(const QStringList& entries) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        BareList list;
        list.resize(151, 284);
        PaintWatcher shown(list.viewport());
        QElapsedTimer timer;
        timer.start();
        list.model.setStringList(entries);
        list.show();
        shown.waitForPaint();
        times.push_back(sinceMilliseconds(timer));
    }
    return times;
}

} // namespace

QList<BenchRow> runFillBench() {
    QList<BenchRow> rows;
    for (const int entries : {10000, 32767}) {
        const QStringList numbers = BenchProgram().generateNumbers(entries);
        const double program = median(programMilliseconds(numbers));
        const double baseline = median(baselineMilliseconds(numbers));
        rows.append(ratioRow(QStringLiteral("fill and first paint, %1 entries").arg(entries),
                             program, baseline, QStringLiteral("ms"), fillBudget));
    }
    return rows;
}
