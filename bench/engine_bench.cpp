// Prints how fast the engine scores entries and generates source lists, each beside a baseline
// of plain Qt work measured in the same run, so a noisy machine shows in both columns.

#include "EntryScorer.h"
#include "GlobalRecord.h"
#include "SeededRandom.h"
#include "SourceList.h"
#include "fakes/FakeWindows.h"
#include "fakes/ScriptedDialogs.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace quorvane;

namespace {

constexpr int repeats = 7;

// Median wall time of `repeats` runs of `work`, in seconds.
double medianSeconds(const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void printRow(const char* what, double seconds, double baselineSeconds) {
    std::printf("%-44s %12.3f ms %12.3f ms %8.2f\n", what, seconds * 1e3, baselineSeconds * 1e3,
                seconds / baselineSeconds);
}

// Types `entries` five-digit numbers, each followed by Enter, against a list of the same numbers.
double scoringSeconds(int entries) {
    return medianSeconds([entries] {
        GlobalRecord record;
        FakeTestWindow window;
        ScriptedDialogs dialogs;
        EntryScorer scorer;
        for (int i = 0; i < entries; ++i)
            window.source.append(QString::number(10000 + i % 90000));
        for (int i = 0; i < entries; ++i) {
            for (const QChar digit : QString::number(10000 + (i * 7) % 90000)) {
                auto code = static_cast<std::int16_t>(digit.unicode());
                scorer.keyPress(code, record, window, dialogs);
                window.input.append(digit);
            }
            std::int16_t enter = key::Enter;
            scorer.keyPress(enter, record, window, dialogs);
        }
    });
}

// The same count of number-to-text conversions as the work being compared.
double conversionSeconds(int conversions) {
    return medianSeconds([conversions] {
        QStringList texts;
        texts.reserve(conversions);
        for (int i = 0; i < conversions; ++i)
            texts.append(QString::number(i * 0.37, 'f', 2));
    });
}

double generationSeconds(std::int16_t sourceNum, std::int16_t decimals) {
    return medianSeconds([sourceNum, decimals] {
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

int main() {
    std::printf("%-44s %15s %15s %8s\n", "measure (median of 7)", "engine", "baseline", "ratio");
    for (const int entries : {10000, 32767}) {
        const QByteArray label = "score " + QByteArray::number(entries) + " entries of 5 digits";
        printRow(label.constData(), scoringSeconds(entries), conversionSeconds(entries * 6));
    }
    for (const std::int16_t decimals : {std::int16_t{0}, std::int16_t{2}}) {
        for (const std::int16_t sourceNum : {std::int16_t{9999}, std::int16_t{32766}}) {
            const QByteArray label = "generate " + QByteArray::number(sourceNum + 1) +
                                     " numbers, " + QByteArray::number(decimals) + " decimals";
            printRow(label.constData(), generationSeconds(sourceNum, decimals),
                     conversionSeconds(sourceNum + 1));
        }
    }
    std::printf("baseline: the same count of QString::number(double, 'f', 2) conversions "
                "(six per scored entry: five keys and Enter)\n");
    return 0;
}
