// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GlobalRecord.h"
#include "engine/NumberText.h"
#include "engine/RuntimeError.h"
#include "engine/SeededRandom.h"
#include "engine/SourceList.h"
#include "tests/fakes/RaisedError.h"
#include "tests/fakes/ScriptedRandom.h"

#include <QRegularExpression>
#include <QTest>

using namespace quorvane;

namespace {

// Tests how a range, a count and a number of decimals become the list of number texts to type.
// Each test builds a record here and passes it to generateSourceNumbers with a clock value that
// seeds the random source. ScriptedRandom supplies known draws where the exact text matters;
// SeededRandom supplies many real ones where only bounds and form do. The globals are initialised
// before the four fields are set, as the other order could overwrite them.
GlobalRecord recordFor(std::int32_t minimum, std::int32_t maximum, std::int16_t count,
                       std::int16_t decimals) {
    GlobalRecord record;
    initialiseGlobals(record);
    record.MinNum = minimum;
    record.MaxNum = maximum;
    record.SourceNum = count;
    record.Decimals = decimals;
    return record;
}

} // namespace

class TestSourceList : public QObject {
    Q_OBJECT

private slots:
    void countIsSourceNumPlusOne_data() {
        QTest::addColumn<int>("sourceNum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("expected");
        QTest::newRow("default count") << 100 << 0 << 101;
        QTest::newRow("zero gives one") << 0 << 0 << 1;
        QTest::newRow("negative gives none") << -5 << 0 << 0;
        // 32767 is the 16-bit maximum, so the loop has to reach 32768 entries without its counter
        // overflowing at the 16-bit limit.
        QTest::newRow("largest count") << 32767 << 2 << 32768;
        QTest::newRow("decimals outside the menu give none") << 10 << 5 << 0;
    }
    void countIsSourceNumPlusOne() {
        QFETCH(int, sourceNum);
        QFETCH(int, decimals);
        QFETCH(int, expected);
        SeededRandom random;
        const auto record = recordFor(0, 10000, static_cast<std::int16_t>(sourceNum),
                                      static_cast<std::int16_t>(decimals));
        QCOMPARE(generateSourceNumbers(record, random, 1.0).size(), expected);
    }

    // Many draws from the real source: every number in range, in the right form, and both
    // ends of the range reached.
    void boundsOverManyDraws_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::addColumn<bool>("bothEndsDrawn");
        QTest::newRow("default range") << 0 << 10000 << 0 << 0.0 << 10000.0 << true;
        QTest::newRow("small range") << 1 << 3 << 0 << 1.0 << 3.0 << true;
        // The width is -10 - (-20) + 1 = 11. A draw of 0.98 gives 10.78 - 20 = -9.22, which must
        // go down to -10; cutting toward zero would give -9, outside the range.
        QTest::newRow("negative range") << -20 << -10 << 0 << -20.0 << -10.0 << true;
        // The top of a reversed range needs a draw of exactly 0; with decimals, an end is a
        // single value among many thousands.
        QTest::newRow("reversed range") << 10 << 0 << 0 << 1.0 << 10.0 << false;
        // With decimals the number is not floored, so it can lie above the maximum: the width is
        // still 10 - 0 + 1 = 11, and a draw close to 1 can round to 11.00.
        QTest::newRow("two decimals") << 0 << 10 << 2 << 0.0 << 11.0 << false;
        QTest::newRow("four decimals negative") << -5 << 5 << 4 << -5.0 << 6.0 << false;
    }
    void boundsOverManyDraws() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, decimals);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QFETCH(bool, bothEndsDrawn);
        const QRegularExpression form(decimals == 0
                                          ? QStringLiteral("^-?[0-9]+$")
                                          : QStringLiteral("^-?[0-9]+\\.[0-9]{%1}$").arg(decimals));
        SeededRandom random;
        const auto record = recordFor(minimum, maximum, 20000, static_cast<std::int16_t>(decimals));
        // Each extreme starts at the opposite bound, so the values drawn can only move it toward
        // its own end. An end that is not drawn therefore shows up as a mismatch below.
        double seenLowest = highest;
        double seenHighest = lowest;
        // The fixed clock value gives the same seed, and so the same 20001 draws, on every run;
        // the check that both ends appear cannot fail by chance now and then.
        for (const QString& number : generateSourceNumbers(record, random, 500.5)) {
            QVERIFY2(form.match(number).hasMatch(), qPrintable(number));
            const double value = numbers::leadingValue(number);
            QVERIFY2(value >= lowest && value <= highest, qPrintable(number));
            seenLowest = std::min(seenLowest, value);
            seenHighest = std::max(seenHighest, value);
        }
        if (bothEndsDrawn) {
            QCOMPARE(seenLowest, lowest);
            QCOMPARE(seenHighest, highest);
        }
    }

    void zeroWidthGivesMinimumEveryTime() {
        ScriptedRandom random({0.0f, 0.3f, 0.99f});
        // The width is 4 - 5 + 1 = 0, so the draw is multiplied away and the minimum remains. A
        // count of 5 gives six entries.
        const auto numbers = generateSourceNumbers(recordFor(5, 4, 5, 0), random, 1.0);
        QCOMPARE(numbers, QStringList(6, QStringLiteral("5")));
    }

    // The range 0 to 9 has width 10, so the value is ten times the draw. 0.99 becomes 9.9, floored
    // to 9 without decimals, while 0.9999999 with two decimals rounds up to 10.00.
    void drawTurnsIntoText_data() {
        QTest::addColumn<float>("draw");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("expected");
        QTest::newRow("floor") << 0.99f << 0 << "9";
        QTest::newRow("trailing zero kept") << 0.04f << 2 << "0.40";
        QTest::newRow("top of the decimal range") << 0.9999999f << 2 << "10.00";
        QTest::newRow("one decimal") << 0.5f << 1 << "5.0";
        QTest::newRow("three decimals") << 0.25f << 3 << "2.500";
    }
    void drawTurnsIntoText() {
        QFETCH(float, draw);
        QFETCH(int, decimals);
        QFETCH(QString, expected);
        ScriptedRandom random({draw});
        const auto record = recordFor(0, 9, 0, static_cast<std::int16_t>(decimals));
        QCOMPARE(generateSourceNumbers(record, random, 1.0), QStringList{expected});
    }

    void reseedsFromTheClock() {
        ScriptedRandom random;
        generateSourceNumbers(recordFor(0, 10, 0, 0), random, 4321.75);
        QCOMPARE(random.lastSeed, 4321.75);
    }

    void widthBeyond32BitsRaisesOverflow_data() {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        // Written as a subtraction because 2147483648 does not fit an int: the plain literal would
        // have a wider type than the column declared above, and QTest requires the types to match.
        QTest::newRow("full range") << -2147483647 - 1 << 2147483647;
        // The difference, 2147483647, still fits in 32 bits; adding one for the width is what
        // overflows.
        QTest::newRow("just past") << -1 << 2147483646;
    }
    void widthBeyond32BitsRaisesOverflow() {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        ScriptedRandom random;
        QCOMPARE(errorRaisedBy([&] {
                     // A count of -1 asks for no numbers at all, so the overflow must come from
                     // working out the width, before and apart from any draw.
                     generateSourceNumbers(recordFor(minimum, maximum, -1, 0), random, 1.0);
                 }),
                 static_cast<int>(ErrorNumber::Overflow));
    }
};

QTEST_GUILESS_MAIN(TestSourceList)
#include "tst_sourcelist.moc"
