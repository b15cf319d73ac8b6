// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ErrorPrompt.h"
#include "engine/GuardedSteps.h"
#include "engine/RuntimeError.h"
#include "tests/fakes/AnswerTimings.h"
#include "tests/fakes/ScriptedDialogs.h"

#include <QTest>

using namespace quorvane;
using Answer = UserDialogs::Answer;

namespace {

struct Fixture {
    ScriptedDialogs dialogs;
    PromptAnswer lastAnswer = PromptAnswer::Other;
    GuardedSteps guard{dialogs, &lastAnswer};

    Fixture() { dialogs.timing = answerTiming(); }

    // A step that fails until it has been tried `failures` times (forever with -1), then the
    // next step; gives whether the first step completed and the tries it took.
    Procedure<std::pair<bool, int>> failingStepThenNext(int failures, bool& nextStepRan) {
        int tries = 0;
        const bool completed = co_await guard.step([&] {
            if (++tries <= failures || failures < 0)
                raise(ErrorNumber::DivisionByZero);
        });
        co_await guard.step([&] { nextStepRan = true; });
        co_return std::pair{completed, tries};
    }
};

// The scripted boxes, keeping each question's answer handler: a test answers once more with it,
// as a second key pressed with the first would.
class KeptAnswerHandler final : public UserDialogs {
public:
    explicit KeptAnswerHandler(ScriptedDialogs& scripted)
        : scripted_(scripted) {}

    AnswerHandler kept;

    void askYesNo(const QString& text, const QString& caption, AnswerHandler answered) override {
        kept = answered;
        scripted_.askYesNo(text, caption, std::move(answered));
    }
    void tell(const QString& text, const QString& caption, ClosedHandler closed) override {
        scripted_.tell(text, caption, std::move(closed));
    }

private:
    ScriptedDialogs& scripted_;
};

} // namespace

class TestGuardedSteps : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { addAnswerTimingRows(); }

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
        Fixture f;
        QVERIFY(resultOf(ErrorPrompt(f.dialogs, number), f.dialogs).has_value());
        QCOMPARE(f.dialogs.questions.size(), 1);
        QCOMPARE(f.dialogs.questions[0].text, expected);
        QCOMPARE(f.dialogs.questions[0].caption, QStringLiteral("Error"));
    }

    void answerCodes() {
        Fixture f;
        f.dialogs.answers = {Answer::Yes, Answer::No, Answer::Other};
        for (const int code : {1, 2, 0}) {
            const std::optional<PromptAnswer> answer =
                resultOf(ErrorPrompt(f.dialogs, 6), f.dialogs);
            QVERIFY(answer.has_value());
            QCOMPARE(static_cast<std::int16_t>(*answer), code);
        }
    }

    // A step that keeps failing is retried while the answer is Yes and then skipped; the
    // procedure goes on with the next step.
    void retriesWhileYes_data() {
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<PromptAnswer>("lastAnswer");
        QTest::newRow("No at once") << QList<Answer>{Answer::No} << 1 << PromptAnswer::GoOn;
        QTest::newRow("Yes three times then No")
            << QList<Answer>{Answer::Yes, Answer::Yes, Answer::Yes, Answer::No} << 4
            << PromptAnswer::GoOn;
        QTest::newRow("box closed goes on")
            << QList<Answer>{Answer::Yes, Answer::Other} << 2 << PromptAnswer::Other;
    }
    void retriesWhileYes() {
        QFETCH(QList<Answer>, answers);
        QFETCH(int, attempts);
        Fixture f;
        f.dialogs.answers = answers;
        bool nextStepRan = false;
        const auto outcome = resultOf(f.failingStepThenNext(-1, nextStepRan), f.dialogs);
        QVERIFY(outcome.has_value());
        QCOMPARE(outcome->first, false);
        QCOMPARE(outcome->second, attempts);
        QCOMPARE(f.dialogs.questions.size(), attempts);
        QVERIFY(nextStepRan);
        QTEST(f.lastAnswer, "lastAnswer");
    }

    void yesRunsTheStepAgainUntilItSucceeds() {
        Fixture f;
        f.dialogs.answers = {Answer::Yes, Answer::Yes};
        bool nextStepRan = false;
        const auto outcome = resultOf(f.failingStepThenNext(2, nextStepRan), f.dialogs);
        QVERIFY(outcome.has_value());
        QCOMPARE(*outcome, std::pair(true, 3));
        QCOMPARE(f.dialogs.questions.size(), 2);
        QVERIFY(nextStepRan);
    }

    void failedTestCountsAsHolding() {
        Fixture f;
        const auto tests = [&]() -> Procedure<std::pair<bool, bool>> {
            const bool failed =
                co_await f.guard.test([]() -> bool { raise(ErrorNumber::NotANumber); });
            const bool plain = co_await f.guard.test([] { return false; });
            co_return std::pair{failed, plain};
        };
        QCOMPARE(resultOf(tests(), f.dialogs), std::optional(std::pair(true, false)));
        QCOMPARE(f.dialogs.questionTexts(), QStringList{"Error number 13 unknown. Try again?"});
    }

    void outOfMemoryIsErrorSeven() {
        Fixture f;
        const auto outOfMemory = [&]() -> Procedure<bool> {
            co_return co_await f.guard.step([] { throw std::bad_alloc(); });
        };
        QCOMPARE(resultOf(outOfMemory(), f.dialogs), std::optional(false));
        QCOMPARE(f.dialogs.questionTexts(), QStringList{"Out of memory error.  Try again?"});
    }

    // A box answered twice: the second answer comes after the first has resumed the procedure
    // and the procedure has ended, its frame freed; it must reach nothing.
    void aSecondAnswerReachesNothing() {
        Fixture f;
        KeptAnswerHandler dialogs(f.dialogs);
        GuardedSteps guard(dialogs, &f.lastAnswer);
        int tries = 0;
        const auto procedure = [&]() -> Procedure<bool> {
            const bool completed = co_await guard.step([&] {
                ++tries;
                raise(ErrorNumber::Overflow);
            });
            co_return completed;
        };
        QCOMPARE(resultOf(procedure(), f.dialogs), std::optional(false));
        QVERIFY(dialogs.kept);
        dialogs.kept(Answer::Yes);
        QCoreApplication::processEvents();
        QCOMPARE(tries, 1);
        QCOMPARE(f.lastAnswer, PromptAnswer::GoOn);
        QCOMPARE(f.dialogs.questions.size(), 1);
    }

    // A step that waits (a message box) is retried like any other, each try awaited afresh.
    void awaitedStepIsRetriedAfresh() {
        Fixture f;
        f.dialogs.answers = {Answer::Yes};
        int tries = 0;
        const auto told = [&]() -> Procedure<> {
            if (++tries == 1)
                raise(ErrorNumber::Overflow);
            co_return;
        };
        const auto procedure = [&]() -> Procedure<bool> {
            co_return co_await f.guard.awaitedStep(told);
        };
        QCOMPARE(resultOf(procedure(), f.dialogs), std::optional(true));
        QCOMPARE(tries, 2);
        QCOMPARE(f.dialogs.questionTexts(), QStringList{"Error number 6 unknown. Try again?"});
    }
};

QTEST_GUILESS_MAIN(TestGuardedSteps)
#include "tst_guardedsteps.moc"
