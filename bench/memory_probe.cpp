// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the peak resident set, in KiB, of a process showing a 32,767-entry source list: the
// program's test window ("program") or a bare list view with the same strings ("bare").
#include "bench/BareWindows.h"
#include "bench/BenchProgram.h"
#include "bench/PaintWatcher.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

namespace {

constexpr int entries = 32767;

long peakResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match = QRegularExpression(QStringLiteral("VmHWM:\\s+(\\d+) kB"))
                           .match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

// Distinct strings of the program's lengths: numbers up to 10000, each a text of its own.
QStringList numbersAsTexts() {
    QStringList texts;
    texts.reserve(entries + 1);
    for (int i = 0; i <= entries; ++i)
        texts.append(QString::number((i * 7919) % 10001));
    return texts;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "program") {
        BenchProgram program;
        PaintWatcher sourceList(isSourceListViewport);
        program.startPractice(entries);
        sourceList.waitForPaint();
        std::printf("%ld\n", peakResidentKiB());
        return 0;
    }
    BareList list;
    PaintWatcher shown(list.viewport());
    list.setEntries(numbersAsTexts());
    list.resize(151, 284);
    list.show();
    shown.waitForPaint();
    std::printf("%ld\n", peakResidentKiB());
    return 0;
}
