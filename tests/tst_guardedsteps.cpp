// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ErrorPrompt.h"
#include "engine/GuardedSteps.h"
#include "engine/RuntimeError.h"
#include "tests/fakes/ScriptedDialogs.h"

#include <QTest>

using namespace quorvane;
using Answer = UserDialogs::Answer;

class TestGuardedSteps : public QObject {
    Q_OBJECT

private slots:
    void promptTexts_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, int number, const char* expected) {
            QTest::newRow(name) << number << QString::fromUtf8(expected);
        };
        row("out of memory", 7, "Out of memory error.  Try again?");
        row("overflow", 6, "Error number 6 unknown. Try again?");
        row("beyond 16 bits shown whole", 70000, "Error number 70000 unknown. Try again?");
        row("negative", -2147483647 - 1, "Error number -2147483648 unknown. Try again?");
    }
    void promptTexts() {
        QFETCH(int, number);
        QFETCH(QString, expected);
        ScriptedDialogs dialogs;
        ErrorPrompt(dialogs, number);
        QCOMPARE(dialogs.questions.size(), 1);
        QCOMPARE(dialogs.questions[0].text, expected);
        QCOMPARE(dialogs.questions[0].caption, QStringLiteral("Error"));
    }

    void answerCodes() {
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer::Yes, Answer::No, Answer::Other};
        QCOMPARE(ErrorPrompt(dialogs, 6), AnswerTryAgain);
        QCOMPARE(ErrorPrompt(dialogs, 6), AnswerGoOn);
        QCOMPARE(ErrorPrompt(dialogs, 6), AnswerOther);
    }

    // A step that keeps failing is retried while the answer is Yes and then skipped.
    void retriesWhileYes_data() {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("attempts");
        const auto row = [](const char* name, const QList<Answer>& answers, int attempts) {
            QTest::newRow(name) << answers << attempts;
        };
        row("No at once", {Answer::No}, 1);
        row("Yes three times then No", {Answer::Yes, Answer::Yes, Answer::Yes, Answer::No}, 4);
        row("any other answer goes on", {Answer::Yes, Answer::Other}, 2);
    }
    void retriesWhileYes() {
        QFETCH(QList<Answer>, answers);
        QFETCH(int, attempts);
        ScriptedDialogs dialogs;
        dialogs.answers = answers;
        std::int16_t lastAnswer = -1;
        GuardedSteps guard(dialogs, &lastAnswer);
        int tries = 0;
        bool nextStepRan = false;
        QVERIFY(!guard.step([&] {
            ++tries;
            raise(ErrorNumber::DivisionByZero);
        }));
        QVERIFY(guard.step([&] { nextStepRan = true; }));
        QCOMPARE(tries, attempts);
        QCOMPARE(dialogs.questions.size(), attempts);
        QVERIFY(nextStepRan);
        QCOMPARE(lastAnswer, answers.last() == Answer::No ? AnswerGoOn : AnswerOther);
    }

    void yesRunsTheStepAgainUntilItSucceeds() {
        ScriptedDialogs dialogs;
        dialogs.answers = {Answer::Yes};
        GuardedSteps guard(dialogs);
        int tries = 0;
        QVERIFY(guard.step([&] {
            if (++tries == 1)
                raise(ErrorNumber::Overflow);
        }));
        QCOMPARE(tries, 2);
    }

    void failedTestCountsAsHolding() {
        ScriptedDialogs dialogs;
        GuardedSteps guard(dialogs);
        QVERIFY(guard.test([]() -> bool { raise(ErrorNumber::NotANumber); }));
        QVERIFY(!guard.test([] { return false; }));
        QCOMPARE(dialogs.questionTexts(), QStringList{"Error number 13 unknown. Try again?"});
    }

    void outOfMemoryIsErrorSeven() {
        ScriptedDialogs dialogs;
        GuardedSteps guard(dialogs);
        guard.step([] { throw std::bad_alloc(); });
        QCOMPARE(dialogs.questionTexts(), QStringList{"Out of memory error.  Try again?"});
    }
};

QTEST_GUILESS_MAIN(TestGuardedSteps)
#include "tst_guardedsteps.moc"
