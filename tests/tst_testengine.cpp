// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TestEngine.h"
#include "tests/fakes/AnswerTimings.h"
#include "tests/fakes/FakeWindows.h"
#include "tests/fakes/MemorySettings.h"
#include "tests/fakes/ScriptedDialogs.h"
#include "tests/fakes/ScriptedRandom.h"
#include "tests/fakes/SteppedClock.h"
#include "tests/fakes/TypeKey.h"

#include <QTest>

using namespace quorvane;
using Answer = UserDialogs::Answer;

namespace {

struct Fixture {
    FakeWindows windows;
    MemorySettings settings;
    ScriptedDialogs dialogs;
    SteppedClock clock{1000.0};
    ScriptedRandom random{{0.25f, 0.5f, 0.75f}};
    TestEngine engine{windows, settings, dialogs, clock, random};

    Fixture() {
        initialiseGlobals(engine.record());
        dialogs.timing = answerTiming();
    }

    // The engine's events, each followed by the user answering the boxes it shows.
    void oneMinute() {
        settled([this] { engine.startOneMinuteTest(); });
    }
    void threeMinutes() {
        settled([this] { engine.startThreeMinuteTest(); });
    }
    void practice() {
        settled([this] { engine.startPractice(); });
    }
    void results() {
        settled([this] { engine.endByResultsButton(); });
    }
    void tick() {
        settled([this] { engine.pollTick(); });
    }
    template <typename Event> void settled(Event event) {
        event();
        dialogs.settle();
    }

    FakeTestWindow& testWindow() {
        FakeTestWindow* window = windows.testWindow();
        if (window == nullptr)
            qFatal("no test window is loaded");
        return *window;
    }
    // Types the text into the input box through the key handler and presses Enter.
    void enter(const QString& text) {
        typeKeys(engine, testWindow().input, text + u'\r', [this] { dialogs.settle(); });
    }
    QStringList source() { return engine.lists().source.entries(); }
    QStringList output() { return engine.lists().output.entries(); }
    QString figure(ResultBox box) const { return windows.resultsWindow()->figures.value(box); }
};

// The fake holds its geometry as an array; a list can be compared whole by QCOMPARE. The order is
// left, top, width, height, which differs from the order in which the settings are written.
QList<float> geometryOf(const FakeTestWindow& window) {
    return QList<float>(std::begin(window.geometry), std::end(window.geometry));
}

const QString overflowPrompt = QStringLiteral("Error number 6 unknown. Try again?");
const QString notANumberPrompt = QStringLiteral("Error number 13 unknown. Try again?");

} // namespace

class TestTestEngine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data() { addAnswerTimingRows(); }

    void startReadsTheFieldsAndShowsAFreshTestWindow() {
        Fixture f;
        f.engine.record().FontSize = 14;
        f.windows.minText = QStringLiteral("5");
        f.windows.maxText = QStringLiteral("9.6");
        f.windows.countText = QStringLiteral("3");
        f.oneMinute();

        const GlobalRecord& record = f.engine.record();
        QCOMPARE(record.MinNum, 5);
        QCOMPARE(record.MaxNum, 10);
        QCOMPARE(record.SourceNum, std::int16_t{3});
        QCOMPARE(record.StartTime, 1000);
        QCOMPARE(record.EndTime, 1060);
        QVERIFY(!f.windows.mainShown);
        QCOMPARE(f.windows.pointer, MousePointer::Default);
        FakeTestWindow& window = f.testWindow();
        QVERIFY(window.shown);
        QVERIFY(window.inputFocused);
        QVERIFY(window.pollEnabled);
        QCOMPARE(window.sourceFontSize, std::int16_t{14});
        QCOMPARE(window.inputFontSize, std::int16_t{14});
        QCOMPARE(f.source(), (QStringList{"6", "8", "9", "6"}));
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    void countersAndListsStartAfreshEveryTest() {
        Fixture f;
        f.practice();
        f.enter(QStringLiteral("1"));
        f.results();
        QCOMPARE(f.engine.record().NumCount, std::int16_t{1});
        QVERIFY(f.source().isEmpty() && f.output().isEmpty());
        f.practice();
        const GlobalRecord& record = f.engine.record();
        QCOMPARE(record.KeyCount + record.KeyErrors + record.NumCount + record.NumErrors, 0);
        QCOMPARE(f.source().size(), 101);
        QVERIFY(f.output().isEmpty());
    }

    void lettersInMaximumPromptUntilNoThenKeepTheOldValue() {
        Fixture f;
        f.windows.maxText = QStringLiteral("50");
        f.practice();
        f.results();

        f.windows.maxText = QStringLiteral("abc");
        f.dialogs.answers = {Answer::Yes, Answer::Yes, Answer::Yes, Answer::No};
        f.practice();
        QCOMPARE(f.dialogs.questionTexts(), QStringList(4, notANumberPrompt));
        QCOMPARE(f.engine.record().MaxNum, 50);
        QVERIFY(f.testWindow().shown);
    }

    void lettersInMinimumOfTheFirstTestLeaveZero() {
        Fixture f;
        f.engine.record().MinNum = 0;
        f.windows.minText = QStringLiteral("ten");
        f.oneMinute();
        QCOMPARE(f.dialogs.questionTexts(), QStringList{notANumberPrompt});
        QCOMPARE(f.engine.record().MinNum, 0);
        QCOMPARE(f.source().size(), 101);
    }

    void widthOverflowReachesThePromptOfTheLoad() {
        Fixture f;
        f.windows.minText = QStringLiteral("-2147483648");
        f.windows.maxText = QStringLiteral("2147483647");
        f.dialogs.answers = {Answer::Yes, Answer::No};
        f.oneMinute();
        QCOMPARE(f.dialogs.questionTexts(), QStringList(2, overflowPrompt));
        QVERIFY(f.source().isEmpty());
        QVERIFY(f.testWindow().shown);
        QCOMPARE(f.windows.testWindows.size(), std::size_t{2});
    }

    void negativeCountOpensAnEmptyList() {
        Fixture f;
        f.windows.countText = QStringLiteral("-5");
        f.oneMinute();
        QVERIFY(f.source().isEmpty());
        f.enter(QStringLiteral("42"));
        QCOMPARE(f.output(), QStringList{"42"});
        QCOMPARE(f.engine.record().KeyErrors, std::int16_t{2});
    }

    // Start and deadline are rounded separately, the deadline read a moment after the start.
    void pollEndsATimedTestAtItsDeadline_data() {
        QTest::addColumn<bool>("threeMinutes");
        QTest::addColumn<double>("startClock");
        QTest::addColumn<QString>("caption");
        QTest::newRow("one minute, 60") << false << 1000.1 << "Results for 60 Second Test";
        QTest::newRow("one minute, 61") << false << 1000.45 << "Results for 61 Second Test";
        QTest::newRow("three minutes, 180") << true << 1000.1 << "Results for 180 Second Test";
        QTest::newRow("three minutes, 181") << true << 1000.45 << "Results for 181 Second Test";
        QTest::newRow("across midnight") << false << 86399.8 << "Results for 60 Second Test";
    }
    void pollEndsATimedTestAtItsDeadline() {
        QFETCH(bool, threeMinutes);
        QFETCH(double, startClock);
        Fixture f;
        f.clock.seconds = startClock;
        f.clock.advancePerReading = 0.03;
        threeMinutes ? f.threeMinutes() : f.oneMinute();
        f.clock.advancePerReading = 0.0;
        f.enter(QStringLiteral("5"));

        const double deadline = f.engine.record().EndTime;
        for (f.clock.seconds = startClock; f.clock.seconds < deadline; f.clock.seconds += 0.5) {
            f.tick();
            QVERIFY(f.windows.testWindow() != nullptr);
        }
        f.tick();
        QVERIFY(f.windows.testWindow() == nullptr);
        QVERIFY(!f.windows.testWindows.back()->pollEnabled);
        QTEST(f.windows.resultsWindow()->caption, "caption");
        QVERIFY(f.settings.writes.isEmpty());
    }

    void practiceHasNoPoll() {
        Fixture f;
        f.practice();
        QVERIFY(!f.testWindow().pollEnabled);
    }

    void resultsButtonEndsEarlyAndSavesTheGeometry() {
        Fixture f;
        f.oneMinute();
        f.enter(QStringLiteral("9"));
        const QList<float> geometry{120.0f, 2400.5f, 5000.0f, 6000.0f};
        std::copy(geometry.begin(), geometry.end(), f.testWindow().geometry);
        f.clock.seconds = 1020.2;
        f.results();

        QCOMPARE(f.windows.resultsWindow()->caption, QStringLiteral("Results for 20 Second Test"));
        // One write with all four entries, so a file on disk always holds a whole geometry.
        QCOMPARE(f.settings.writes, (QList<QStringList>{{"left", "top", "height", "width"}}));
        QCOMPARE(f.settings.values.value(MemorySettings::path("Quorvane", "CFG", "top")),
                 QStringLiteral("2400.5"));
        QVERIFY(f.windows.testWindow() == nullptr);

        f.oneMinute();
        QCOMPARE(geometryOf(f.testWindow()), geometry);
    }

    void badSavedCoordinateKeepsItsDesignValue() {
        Fixture f;
        f.settings.values.insert(MemorySettings::path("Quorvane", "CFG", "left"), "300");
        f.settings.values.insert(MemorySettings::path("Quorvane", "CFG", "height"), "abc");
        f.settings.values.insert(MemorySettings::path("Quorvane", "CFG", "width"), "4000");
        f.oneMinute();
        QCOMPARE(f.dialogs.questionTexts(), QStringList(2, notANumberPrompt));
        QCOMPARE(geometryOf(f.testWindow()), (QList<float>{300.0f, 0.0f, 4000.0f, 0.0f}));
    }

    void workedExample() {
        Fixture f;
        f.oneMinute();
        f.enter(QStringLiteral("1"));
        GlobalRecord& record = f.engine.record();
        record.KeyCount = 300;
        record.KeyErrors = 6;
        record.NumCount = 60;
        record.NumErrors = 3;
        f.clock.seconds = 1060.0;
        f.tick();

        const FakeResultsWindow& results = *f.windows.resultsWindow();
        QCOMPARE(results.caption, QStringLiteral("Results for 60 Second Test"));
        QVERIFY(results.keystrokesFocused);
        const QMap<ResultBox, QString> expected{
            {ResultBox::txtKeystrokes, "300"}, {ResultBox::txtStrokesmin, "300.00"},
            {ResultBox::txterrors, "6"},       {ResultBox::txtAccuracy, "98.00"},
            {ResultBox::txtNumbers, "60"},     {ResultBox::txtNummin, "60.00"},
            {ResultBox::txtNumErrors, "3"},    {ResultBox::txtNumAccuracy, "95.00"},
        };
        QCOMPARE(results.figures, expected);
        QVERIFY(f.dialogs.questions.isEmpty());
    }

    void zeroSecondsLeavesThePerMinuteBoxesEmpty() {
        Fixture f;
        f.practice();
        f.enter(QStringLiteral("1"));
        f.dialogs.answers = {Answer::Yes, Answer::No, Answer::No};
        f.results();

        const QString divisionPrompt = QStringLiteral("Error number 11 unknown. Try again?");
        QCOMPARE(f.dialogs.questionTexts(), QStringList(3, divisionPrompt));
        const FakeResultsWindow& results = *f.windows.resultsWindow();
        QCOMPARE(results.caption, QStringLiteral("Results for 0 Second Test"));
        QVERIFY(!results.figures.contains(ResultBox::txtStrokesmin));
        QVERIFY(!results.figures.contains(ResultBox::txtNummin));
        QCOMPARE(results.figures.size(), 6);
    }

    void noNumbersSendsTheUserBack() {
        Fixture f;
        f.oneMinute();
        f.enter(QStringLiteral("12"));
        f.engine.lists().output.clear();
        f.clock.seconds = 1061.0;
        f.tick();

        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].text,
                 QStringLiteral("No numbers entered.  Please try again."));
        QCOMPARE(f.dialogs.messages[0].caption, QStringLiteral("Quorvane"));
        QVERIFY(f.windows.mainShown);
        QVERIFY(f.windows.resultsWindow() == nullptr);
        QVERIFY(f.windows.testWindow() == nullptr);
        QCOMPARE(f.windows.touchesAfterUnload(), 0);
    }

    // An error in each guarded step that calls a window, failing as many tries as the user
    // makes: the prompt comes once a try, the step's effect is missing unless a retry succeeded,
    // and the test goes on to its results all the same.
    void errorInEachStep_data() {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("failures");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<int>("figures");
        const QStringList operations{"setInputFontSize", "hide",       "setLeft", "show",
                                     "focusInput",       "clearInput", "left",    "setCaption",
                                     "setFigure"};
        for (const QString& operation : operations) {
            const int figuresWhenSkipped = operation == u"setFigure" ? 7 : 8;
            const auto row = [&](const char* answered, int failures, const QList<Answer>& answers,
                                 int prompts, int figures) {
                QTest::addRow("%s, %s", qPrintable(operation), answered)
                    << operation << failures << answers << prompts << figures;
            };
            row("Yes then No", 2, {Answer::Yes, Answer::No}, 2, figuresWhenSkipped);
            row("No", 1, {Answer::No}, 1, figuresWhenSkipped);
            row("closed", 1, {Answer::Other}, 1, figuresWhenSkipped);
            row("Yes, then it works", 1, {Answer::Yes}, 1, 8);
        }
    }
    void errorInEachStep() {
        QFETCH(QString, operation);
        QFETCH(int, failures);
        QFETCH(QList<Answer>, answers);
        Fixture f;
        for (const char* key : {"left", "top", "height", "width"})
            f.settings.values.insert(MemorySettings::path("Quorvane", "CFG", key), "3000");
        f.windows.faults.remaining.insert(operation, failures);
        f.dialogs.answers = answers;
        f.oneMinute();
        f.enter(QStringLiteral("5"));
        f.clock.seconds += 10.0;
        f.results();

        QTEST(int(f.dialogs.questions.size()), "prompts");
        QCOMPARE(f.dialogs.questionTexts().first(),
                 QStringLiteral("Error number 91 unknown. Try again?"));
        QVERIFY(f.windows.testWindow() == nullptr);
        QVERIFY(f.windows.resultsWindow() != nullptr);
        QTEST(int(f.windows.resultsWindow()->figures.size()), "figures");
        const bool captionSkipped = operation == u"setCaption" && answers.last() != Answer::Yes;
        QCOMPARE(f.windows.resultsWindow()->caption,
                 captionSkipped ? QStringLiteral("Results")
                                : QStringLiteral("Results for 10 Second Test"));
        QCOMPARE(f.engine.record().NumCount, std::int16_t{1});
        QVERIFY(!f.engine.isRunningProcedure());
    }

    // A modal prompt's event loop delivers poll ticks; a tick then must neither end the test
    // halfway through nor end it twice.
    void pollTickDuringAPrompt_data() {
        QTest::addColumn<QString>("during");
        QTest::addColumn<bool>("laterTest");
        QTest::newRow("start of the first test") << "start" << false;
        QTest::newRow("start of a later test") << "start" << true;
        QTest::newRow("key press") << "key" << false;
        QTest::newRow("results") << "results" << true;
    }
    void pollTickDuringAPrompt() {
        QFETCH(QString, during);
        QFETCH(bool, laterTest);
        Fixture f;
        if (laterTest) {
            f.oneMinute();
            f.enter(QStringLiteral("1"));
            f.clock.seconds += 61.0;
            f.tick();
        }
        int ticks = 0;
        f.dialogs.whileAsking = [&] {
            f.clock.seconds += 100.0;
            f.engine.pollTick();
            ++ticks;
        };

        if (during == u"start")
            f.windows.minText = QStringLiteral("x");
        f.oneMinute();
        QVERIFY(f.windows.testWindow() != nullptr);
        f.enter(QStringLiteral("1"));
        if (during == u"key") {
            f.engine.record().NumCount = 32767;
            f.enter(QStringLiteral("2"));
        }
        if (during == u"results")
            f.engine.record().KeyCount = 0;
        const std::size_t resultsBefore = f.windows.resultsWindows.size();
        f.clock.seconds += 30.0;
        f.results();

        QCOMPARE(ticks, 1);
        QCOMPARE(f.windows.resultsWindows.size(), resultsBefore + 1);
        QCOMPARE(f.windows.touchesAfterUnload(), 0);
        f.tick();
        QCOMPARE(f.windows.resultsWindows.size(), resultsBefore + 1);
    }
};

QTEST_GUILESS_MAIN(TestTestEngine)
#include "tst_testengine.moc"
