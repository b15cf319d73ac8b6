// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fakes/AnswerTimings.h"
#include "tests/fakes/Typist.h"

#include <QTest>

using namespace quorvane;

class TestEntryScorer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { addAnswerTimingRows(); }

    // Keys: '\r' is Enter, '\b' Backspace.
    void scoresTypedEntries_data() {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<int>("keyErrors");
        QTest::addColumn<int>("numCount");
        QTest::addColumn<int>("numErrors");
        QTest::addColumn<QStringList>("output");
        QTest::addColumn<QString>("leftInBox");

        const QStringList one{"123"};
        const auto row = [](const char* name, const QStringList& sources, const char* keys,
                            int keyCount, int keyErrors, int numCount, int numErrors,
                            const QStringList& output, const char* leftInBox) {
            QTest::newRow(name) << sources << QString::fromUtf8(keys) << keyCount << keyErrors
                                << numCount << numErrors << output << QString::fromUtf8(leftInBox);
        };
        row("right", one, "123\r", 3, 0, 1, 0, {"123"}, "");
        row("dropped digit shifts the rest", one, "13\r", 2, 2, 1, 1, {"13"}, "");
        row("extra digit", {"12"}, "123\r", 3, 1, 1, 1, {"123"}, "");
        row("trailing zero missing", {"7.50"}, "7.5\r", 3, 1, 1, 1, {"7.5"}, "");
        row("every position wrong", one, "456\r", 3, 3, 1, 1, {"456"}, "");
        row("letters cancelled and not counted", one, "a1b", 1, 0, 0, 0, {}, "1");
        row("correction costs two keystrokes", one, "5\b", 2, 0, 0, 0, {}, "");
        row("more errors than keystrokes", {"123456"}, "9\r", 1, 6, 1, 1, {"9"}, "");
        row("Enter on an empty box does nothing", one, "\r", 0, 0, 0, 0, {}, "");
        row("leading zeros listed as the value", {"7"}, "007\r", 3, 3, 1, 1, {"7"}, "");
        row("lone minus listed as zero", {"5"}, "-\r", 1, 1, 1, 1, {"0"}, "");
        row("negative number right", {"-17"}, "-17\r", 3, 0, 1, 0, {"-17"}, "");
        row("moves down the list", {"1", "2", "3"}, "1\r3\r", 2, 1, 2, 1, {"1", "3"}, "");
        row("past the end of the list scores against nothing", {}, "12\r", 2, 2, 1, 1, {"12"}, "");
        row("other characters cancelled", one, "+,e /*", 0, 0, 0, 0, {}, "");
    }
    void scoresTypedEntries() {
        QFETCH(QStringList, sources);
        QFETCH(QString, keys);
        Typist typist(sources);
        typist.type(keys);
        QTEST(int(typist.record.KeyCount), "keyCount");
        QTEST(int(typist.record.KeyErrors), "keyErrors");
        QTEST(int(typist.record.NumCount), "numCount");
        QTEST(int(typist.record.NumErrors), "numErrors");
        QTEST(typist.output(), "output");
        QTEST(typist.window.input, "leftInBox");
        QVERIFY(typist.dialogs.questions.isEmpty());
    }

    void scoredEntryLeavesTheSourceList() {
        Typist typist({"1", "2"});
        typist.type(QStringLiteral("9\r"));
        QCOMPARE(typist.source(), QStringList{"2"});
    }

    void counterOverflowGoesToThePromptAndTheKeyStillPasses() {
        Typist typist;
        typist.dialogs.timing = answerTiming();
        typist.record.KeyCount = 32767;
        typist.type(QStringLiteral("5"));
        QCOMPARE(typist.dialogs.questionTexts(), QStringList{"Error number 6 unknown. Try again?"});
        QCOMPARE(typist.scorer.response(), PromptAnswer::GoOn);
        QCOMPARE(typist.record.KeyCount, std::int16_t{32767});
        QCOMPARE(typist.window.input, QStringLiteral("5"));
    }

    void yesRepeatsOnlyTheFailedAction() {
        Typist typist({"1"});
        typist.dialogs.timing = answerTiming();
        typist.record.NumErrors = 32767;
        typist.dialogs.answers = {UserDialogs::Answer::Yes, UserDialogs::Answer::No};
        typist.type(QStringLiteral("2\r"));
        QCOMPARE(typist.dialogs.questions.size(), 2);
        QCOMPARE(typist.record.NumErrors, std::int16_t{32767});
        QCOMPARE(typist.record.KeyErrors, std::int16_t{1});
        QCOMPARE(typist.output(), QStringList{"2"});
        QVERIFY(typist.source().isEmpty());
    }

    void unprintableValueIsLeftOutOfTheOutputList() {
        Typist typist({"1"});
        typist.dialogs.timing = answerTiming();
        typist.window.input = QString(400, u'9');
        typist.type(QStringLiteral("\r"));
        QCOMPARE(typist.dialogs.questionTexts(), QStringList{"Error number 6 unknown. Try again?"});
        QVERIFY(typist.output().isEmpty());
        QVERIFY(typist.window.input.isEmpty());
        QCOMPARE(typist.record.NumCount, std::int16_t{1});
    }

    void longTypedNumberListedInExponentForm() {
        Typist typist({"1"});
        // The listed value keeps 15 significant digits: 1.2345678901234567890 rounds to
        // 1.23456789012346, and the exponent is 19 for a number of 20 digits.
        typist.type(QStringLiteral("12345678901234567890\r"));
        QCOMPARE(typist.output(), QStringList{"1.23456789012346E+19"});
    }
};

QTEST_GUILESS_MAIN(TestEntryScorer)
#include "tst_entryscorer.moc"
