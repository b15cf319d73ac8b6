// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ResultsFigures.h"
#include "engine/RuntimeError.h"
#include "tests/fakes/RaisedError.h"

#include <QTest>

using namespace quorvane;

// Checks the result texts against hand-worked values: two tables drive the per-minute and accuracy
// figures, and direct calls cover division by zero and the caption. The figures come back as text
// with two decimals, so rounding is checked together with the number.
class TestResultsFigures : public QObject {
    Q_OBJECT

private slots:
    // The expected text is count * 60 / seconds: 60 numbers in 61 seconds make 59.016, shown as
    // 59.02. One in 480 seconds is exactly 0.125, which tells rounding half up (0.13) from
    // rounding half to even (0.12).
    void perMinute_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("expected");
        QTest::newRow("keys in a minute") << 300 << 60 << "300.00";
        QTest::newRow("numbers in 61 seconds") << 60 << 61 << "59.02";
        QTest::newRow("early end at 20 seconds") << 100 << 20 << "300.00";
        QTest::newRow("three minutes") << 1000 << 180 << "333.33";
        QTest::newRow("exact half rounds up") << 1 << 480 << "0.13";
        QTest::newRow("nothing typed") << 0 << 60 << "0.00";
    }
    void perMinute() {
        QFETCH(int, count);
        QFETCH(int, seconds);
        QFETCH(QString, expected);
        QCOMPARE(perMinuteFigure(static_cast<std::int16_t>(count), seconds), expected);
    }

    void accuracy_data() {
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("keystrokes") << 6 << 300 << "98.00";
        QTest::newRow("numbers") << 3 << 60 << "95.00";
        QTest::newRow("perfect") << 0 << 17 << "100.00";
        // Accuracy has no floor at zero: 5 errors on 2 keys are 250 percent, and 100 - 250 gives
        // -150.00.
        QTest::newRow("more errors than keys") << 5 << 2 << "-150.00";
        QTest::newRow("a third") << 1 << 3 << "66.67";
        QTest::newRow("all wrong") << 9 << 9 << "0.00";
    }
    void accuracy() {
        QFETCH(int, errors);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(
            accuracyFigure(static_cast<std::int16_t>(errors), static_cast<std::int16_t>(count)),
            expected);
    }

    void divisionByZeroRaises() {
        // QCOMPARE needs both sides of one type, so the enumerator is cast to the int that
        // errorRaisedBy is compared with.
        constexpr int divisionByZero = static_cast<int>(ErrorNumber::DivisionByZero);
        QCOMPARE(errorRaisedBy([] { perMinuteFigure(5, 0); }), divisionByZero);
        QCOMPARE(errorRaisedBy([] { accuracyFigure(0, 0); }), divisionByZero);
    }

    void caption() {
        QCOMPARE(resultsCaption(60), QStringLiteral("Results for 60 Second Test"));
        QCOMPARE(resultsCaption(0), QStringLiteral("Results for 0 Second Test"));
    }
};

QTEST_GUILESS_MAIN(TestResultsFigures)
#include "tst_resultsfigures.moc"
