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

// The whole start of a practice: fields read, window loaded, numbers generated and listed,
// window shown, until the source list has painted.
std::vector<double> programMilliseconds(int entries, QStringList& shownEntries) {
    BenchProgram program;
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        PaintWatcher sourceList(isSourceListViewport);
        QElapsedTimer timer;
        timer.start();
        program.startPractice(entries);
        sourceList.waitForPaint();
        times.push_back(sinceMilliseconds(timer));
        shownEntries = program.sourceEntries();
        program.endTest();
    }
    return times;
}

std::vector<double> baselineMilliseconds(const QStringList& entries) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        BareList list;
        PaintWatcher shown(list.viewport());
        list.model.setStringList(entries);
        list.resize(151, 284);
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
        QStringList shown;
        const double program = median(programMilliseconds(entries, shown));
        const double baseline = median(baselineMilliseconds(shown));
        rows.append(ratioRow(QStringLiteral("fill and first paint, %1 entries").arg(entries),
                             program, baseline, QStringLiteral("ms"), fillBudget));
    }
    return rows;
}
