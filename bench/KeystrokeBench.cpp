// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeystrokeBench.h"

#include "BareWindows.h"
#include "BenchProgram.h"
#include "PaintWatcher.h"
#include "Statistics.h"
#include "fakes/RecordingBridge.h"

#include <QElapsedTimer>

#include <QAccessible>
#include <QCoreApplication>
#include <QtPlugin>

#include <functional>

Q_IMPORT_PLUGIN(RecordingBridgePlugin)

namespace {

constexpr int keysEach = 2000;
constexpr double keystrokeBudget = 1.1;
constexpr double flatBudget = 1.1;

struct KeyTimes {
    std::vector<double> digit;
    std::vector<double> enter;
};

// Microseconds from posting the key until `box` has painted.
double timeKey(QWidget* box, PaintWatcher& watcher, Qt::Key key, const QString& text) {
    watcher.reset();
    QElapsedTimer timer;
    timer.start();
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    watcher.waitForPaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e3;
}

// A digit, then Enter, `keysEach` times; after each Enter, outside the timing, one entry is put
// back at the end of the source list so it keeps its size.
KeyTimes typeIntoBox(QWidget* box, const std::function<void()>& refillSource) {
    PaintWatcher watcher(box);
    KeyTimes times;
    for (int i = 0; i < keysEach; ++i) {
        times.digit.push_back(timeKey(box, watcher, Qt::Key_5, QStringLiteral("5")));
        times.enter.push_back(timeKey(box, watcher, Qt::Key_Return, QStringLiteral("\r")));
        refillSource();
        // Lets the work the refill left pending (views update just after a change) finish.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return times;
}

KeyTimes programTimes(int entries) {
    BenchProgram program;
    PaintWatcher sourceList(isSourceListViewport);
    program.startPractice(entries);
    sourceList.waitForPaint();
    quorvane::EntryList* source = program.sourceList();
    return typeIntoBox(program.input(), [&] { source->append(QStringLiteral("1234")); });
}

KeyTimes baselineTimes(int entries) {
    BareKeystrokeWindow window(QStringList(entries, QStringLiteral("1234")));
    PaintWatcher shown(&window.input);
    window.show();
    shown.waitForPaint();
    window.input.setFocus();
    return typeIntoBox(&window.input, [&] { window.source.append(QStringLiteral("1234")); });
}

void addRows(QList<BenchRow>& rows, const QString& key, int entries,
             const std::vector<double>& program, const std::vector<double>& baseline) {
    const QString us = QStringLiteral("us");
    const QString what = QStringLiteral("keystroke: %1, %2 entries, ").arg(key).arg(entries);
    rows.append(ratioRow(what + QStringLiteral("median"), median(program), median(baseline), us,
                         keystrokeBudget));
    rows.append(ratioRow(what + QStringLiteral("p99"), percentile(program, 0.99),
                         percentile(baseline, 0.99), us, keystrokeBudget));
}

// The longest list with a screen reader listening: accessibility switched on (where the platform
// lets a program do it) and every accessibility event read as a screen reader's bridge reads it.
void addListenedRows(QList<BenchRow>& rows) {
    QAccessible::setActive(true);
    RecordingBridge::startListening();
    const int entries = 32767;
    const KeyTimes program = programTimes(entries);
    const KeyTimes baseline = baselineTimes(entries);
    RecordingBridge::stop();
    QAccessible::setActive(false);
    addRows(rows, QStringLiteral("digit, reader on"), entries, program.digit, baseline.digit);
    addRows(rows, QStringLiteral("Enter, reader on"), entries, program.enter, baseline.enter);
}

} // namespace

QList<BenchRow> runKeystrokeBench() {
    QList<BenchRow> rows;
    std::vector<double> enterAtSmallest;
    std::vector<double> enterAtLargest;
    for (const int entries : {100, 10000, 32767}) {
        const KeyTimes program = programTimes(entries);
        const KeyTimes baseline = baselineTimes(entries);
        addRows(rows, QStringLiteral("digit"), entries, program.digit, baseline.digit);
        addRows(rows, QStringLiteral("Enter"), entries, program.enter, baseline.enter);
        if (entries == 100)
            enterAtSmallest = program.enter;
        enterAtLargest = program.enter;
    }
    BenchRow flat =
        ratioRow(QStringLiteral("keystroke: Enter at 32767 vs at 100 entries"),
                 median(enterAtLargest), median(enterAtSmallest), QStringLiteral("us"), flatBudget);
    rows.append(flat);
    addListenedRows(rows);
    return rows;
}
