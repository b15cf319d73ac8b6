// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/CheckedInteger.h"
#include "engine/SeededRandom.h"
#include "engine/SystemClock.h"
#include "tests/fakes/RaisedError.h"

#include <QTest>

#include <limits>

using namespace quorvane;

namespace {

// Tests the checked integer helpers, the seeded random source and the system clock, each on its
// own. Overflow cases run a small lambda through this helper, which holds only if the error raised
// is Overflow and not some other one. The random and clock tests use the real classes, so they
// check properties that hold for any reading or sequence rather than fixed values.
bool raisesOverflow(auto&& operation) {
    return errorRaisedBy(operation) == static_cast<int>(ErrorNumber::Overflow);
}

} // namespace

class TestRuntime : public QObject {
    Q_OBJECT

private slots:
    void checkedArithmeticNeverWraps() {
        constexpr auto max16 = std::numeric_limits<std::int16_t>::max();
        constexpr auto min32 = std::numeric_limits<std::int32_t>::min();
        QCOMPARE(addChecked<std::int16_t>(32766, 1), max16);
        QVERIFY(raisesOverflow([] { addChecked<std::int16_t>(max16, 1); }));
        QVERIFY(raisesOverflow([] { subtractChecked<std::int32_t>(min32, 1); }));
        QVERIFY(raisesOverflow([] { narrowChecked<std::int16_t>(40000); }));
        // A half goes away from zero: rounding to even would give 86400 here, and 0 for the -0.5
        // below.
        QCOMPARE(roundChecked<std::int32_t>(86400.5), 86401);
        QCOMPARE(roundChecked<std::int32_t>(-0.5), -1);
        QVERIFY(raisesOverflow([] { roundChecked<std::int32_t>(std::nan("")); }));
        // 32767.5 is itself below 32768 but rounds up to it, one past the 16-bit maximum, so the
        // range has to be judged after rounding.
        QVERIFY(raisesOverflow([] { roundChecked<std::int16_t>(32767.5); }));
    }

    void drawsStayInsideTheUnitInterval() {
        SeededRandom random;
        for (int seed = 0; seed < 50; ++seed) {
            // Seeds run from 0 to 18.13, with 20000 draws each, a million draws in all.
            random.reseed(seed * 0.37);
            for (int i = 0; i < 20000; ++i) {
                const float r = random.next();
                QVERIFY(r >= 0.0f);
                QVERIFY(r < 1.0f);
            }
        }
    }

    void reseedingWithTheSameClockRepeatsTheSequence() {
        SeededRandom first;
        SeededRandom second;
        first.reseed(43200.25);
        second.reseed(43200.25);
        for (int i = 0; i < 100; ++i)
            QCOMPARE(first.next(), second.next());
        second.reseed(43200.5);
        int differing = 0;
        // Both sources must stand at the start of their sequences, so the first, already 100 draws
        // on, is seeded again.
        first.reseed(43200.25);
        for (int i = 0; i < 100; ++i)
            differing += first.next() != second.next() ? 1 : 0;
        // Two different sequences may still agree on a draw by chance, so a few equal pairs are
        // allowed.
        QVERIFY(differing > 90);
    }

    void clockReadsTimeOfDayAndNeverGoesBack() {
        const SystemClock clock;
        const double first = clock.now();
        QVERIFY(first >= 0.0);
        QVERIFY(first < 86401.0);
        double previous = first;
        for (int i = 0; i < 1000; ++i) {
            const double now = clock.now();
            QVERIFY(now >= previous);
            previous = now;
        }
    }
};

QTEST_GUILESS_MAIN(TestRuntime)
#include "tst_runtime.moc"
