// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TestEngine.h"

#include "engine/AwaitedDialogs.h"
#include "engine/CheckedInteger.h"
#include "engine/Clock.h"
#include "engine/GuardedSteps.h"
#include "engine/MainWindowOperations.h"
#include "engine/NumberText.h"
#include "engine/ProgramWindows.h"
#include "engine/RandomSource.h"
#include "engine/ResultsFigures.h"
#include "engine/ResultsWindowOperations.h"
#include "engine/SettingsStore.h"
#include "engine/SourceList.h"
#include "engine/TestWindowOperations.h"

#include <array>
#include <functional>

namespace quorvane {
namespace {

// Runs a typing test from set-up through key presses to results. StartTest reads the main window's
// fields into record_, loads the test window with fresh source numbers and notes the start time; a
// timed start then sets the deadline that pollTick watches. The deadline or the results button
// leads to endTest, which shows the figures and unloads the window. Work is split into guarded
// steps, so a failure can be retried or passed over and later steps must cope with what it left
// undone. proceduresRunning_ marks work in progress, during which starts, polls and endings are
// turned away.
const QString geometrySection = QStringLiteral("CFG");
const QString leftKey = QStringLiteral("left");
const QString topKey = QStringLiteral("top");
const QString heightKey = QStringLiteral("height");
const QString widthKey = QStringLiteral("width");

std::int32_t roundedSeconds(double seconds) {
    return roundChecked<std::int32_t>(seconds);
}

} // namespace

TestEngine::TestEngine(ProgramWindows& windows, SettingsStore& settings, UserDialogs& dialogs,
                       const Clock& clock, RandomSource& random)
    : windows_(windows)
    , settings_(settings)
    , dialogs_(dialogs)
    , clock_(clock)
    , random_(random) {}

void TestEngine::startOneMinuteTest() {
    startTimedTest(60.0f);
}

void TestEngine::startThreeMinuteTest() {
    startTimedTest(180.0f);
}

void TestEngine::startTimedTest(float seconds) {
    if (!isRunningProcedure())
        run(timedTest(seconds));
}

void TestEngine::startPractice() {
    if (!isRunningProcedure())
        run(practice());
}

Procedure<> TestEngine::timedTest(float seconds) {
    co_await StartTest();
    // The sum is formed in single precision, as the deadline always has been.
    record_.EndTime = roundedSeconds(static_cast<float>(clock_.now()) + seconds);
}

Procedure<> TestEngine::practice() {
    co_await StartTest();
    if (testWindow_ != nullptr)
        testWindow_->setPollEnabled(false);
}

template <typename T, typename Ended> void TestEngine::run(Procedure<T> procedure, Ended ended) {
    ++proceduresRunning_;
    start(std::move(procedure), [this, ended = std::move(ended)](auto&&... result) {
        --proceduresRunning_;
        ended(std::forward<decltype(result)>(result)...);
    });
}

template <typename T> void TestEngine::run(Procedure<T> procedure) {
    run(std::move(procedure), [](auto&&...) {});
}

Procedure<> TestEngine::StartTest() {
    GuardedSteps guard(dialogs_);
    MainWindowOperations& mainWindow = windows_.mainWindow();
    co_await guard.step([&] { windows_.setMousePointer(MousePointer::Busy); });
    co_await guard.step([&] { record_.MinNum = numbers::toInt32(mainWindow.txtMin()); });
    co_await guard.step([&] { record_.MaxNum = numbers::toInt32(mainWindow.txtMax()); });
    co_await guard.step([&] { record_.SourceNum = numbers::toInt16(mainWindow.txtSourceNum()); });
    co_await guard.step([&] {
        record_.KeyCount = 0;
        record_.NumCount = 0;
        record_.KeyErrors = 0;
        record_.NumErrors = 0;
    });
    co_await guard.step([&] { loadTestWindow(); });
    co_await guard.step([&] { mainWindow.hide(); });
    const bool geometrySaved = co_await guard.test(
        [&] { return !settings_.get(record_.AppName, geometrySection, leftKey).isEmpty(); });
    if (geometrySaved)
        co_await restoreTestWindowGeometry(guard);
    co_await guard.step([&] { testWindow().show(); });
    co_await guard.step([&] { testWindow().setSourceFontSize(record_.FontSize); });
    co_await guard.step([&] { testWindow().setInputFontSize(record_.FontSize); });
    co_await guard.step([&] { testWindow().focusInput(); });
    co_await guard.step([&] { windows_.setMousePointer(MousePointer::Default); });
    co_await guard.step([&] { record_.StartTime = roundedSeconds(clock_.now()); });
}

Procedure<> TestEngine::restoreTestWindowGeometry(GuardedSteps& guard) {
    const auto savedCoordinate = [&](const QString& key) {
        return numbers::toSingle(settings_.get(record_.AppName, geometrySection, key));
    };
    co_await guard.step([&] { testWindow().setLeft(savedCoordinate(leftKey)); });
    co_await guard.step([&] { testWindow().setTop(savedCoordinate(topKey)); });
    co_await guard.step([&] { testWindow().setHeight(savedCoordinate(heightKey)); });
    co_await guard.step([&] { testWindow().setWidth(savedCoordinate(widthKey)); });
}

void TestEngine::pollTick() {
    if (isRunningProcedure() || testWindow_ == nullptr)
        return;
    if (clock_.now() >= static_cast<double>(record_.EndTime))
        run(endTest());
}

void TestEngine::endByResultsButton() {
    if (isRunningProcedure() || testWindow_ == nullptr)
        return;
    record_.EndTime = roundedSeconds(clock_.now());
    run(endByResults());
}

Procedure<> TestEngine::endByResults() {
    co_await saveTestWindowGeometry();
    co_await endTest();
}

// Each entry is set as a guarded step, in the order the store has always been written; the
// four reach the store in one write, so it never holds half a geometry.
Procedure<> TestEngine::saveTestWindowGeometry() {
    GuardedSteps guard(dialogs_);
    SettingsStore::Entries geometry;
    using Coordinate = float (TestWindowOperations::*)() const;
    const std::array<std::pair<const QString*, Coordinate>, 4> coordinates = {{
        {&leftKey, &TestWindowOperations::left},
        {&topKey, &TestWindowOperations::top},
        {&heightKey, &TestWindowOperations::height},
        {&widthKey, &TestWindowOperations::width},
    }};
    for (const auto& coordinate : coordinates)
        co_await guard.step([&] {
            geometry.append(
                {*coordinate.first, numbers::plainText((testWindow().*coordinate.second)())});
        });
    co_await guard.step([&] { settings_.saveEntries(record_.AppName, geometrySection, geometry); });
}

Procedure<> TestEngine::endTest() {
    co_await ShowResults();
    // On the no-numbers road ShowResults has already unloaded the window.
    if (testWindow_ != nullptr)
        testWindow_->setPollEnabled(false);
    unloadTestWindow();
}

void TestEngine::keyPress(std::int16_t keyAscii, KeyVerdictHandler decided) {
    if (!scorer_) {
        decided(KeyVerdict::LetThrough);
        return;
    }
    // One key at a time: a key that arrives while a procedure waits in a prompt is not scored.
    if (isRunningProcedure()) {
        decided(KeyVerdict::Cancel);
        return;
    }
    run(scorer_->keyPress(keyAscii), std::move(decided));
}

Procedure<> TestEngine::ShowResults() {
    GuardedSteps guard(dialogs_);
    const bool nothingEntered = co_await guard.test([&] { return lists_.output.isEmpty(); });
    if (nothingEntered) {
        co_await guard.step([&] { unloadTestWindow(); });
        co_await guard.awaitedStep([&] {
            return closingOf(dialogs_, QStringLiteral("No numbers entered.  Please try again."),
                             productName());
        });
        co_await guard.step([&] { windows_.mainWindow().show(); });
        co_return;
    }

    ResultsWindowOperations* resultsWindow = nullptr;
    const auto results = [&]() -> ResultsWindowOperations& {
        if (resultsWindow == nullptr)
            raise(ErrorNumber::WindowNotLoaded);
        return *resultsWindow;
    };
    const auto elapsedSeconds = [&] {
        return subtractChecked<std::int32_t>(record_.EndTime, record_.StartTime);
    };
    const GlobalRecord& r = record_;
    const std::array<std::pair<ResultBox, std::function<QString()>>, 8> figures = {{
        {ResultBox::txtKeystrokes, [&] { return numbers::plainText(r.KeyCount); }},
        {ResultBox::txtStrokesmin, [&] { return perMinuteFigure(r.KeyCount, elapsedSeconds()); }},
        {ResultBox::txterrors, [&] { return numbers::plainText(r.KeyErrors); }},
        {ResultBox::txtAccuracy, [&] { return accuracyFigure(r.KeyErrors, r.KeyCount); }},
        {ResultBox::txtNumbers, [&] { return numbers::plainText(r.NumCount); }},
        {ResultBox::txtNummin, [&] { return perMinuteFigure(r.NumCount, elapsedSeconds()); }},
        {ResultBox::txtNumErrors, [&] { return numbers::plainText(r.NumErrors); }},
        {ResultBox::txtNumAccuracy, [&] { return accuracyFigure(r.NumErrors, r.NumCount); }},
    }};

    co_await guard.step([&] { resultsWindow = &windows_.showResultsWindow(); });
    co_await guard.step([&] { results().focusKeystrokes(); });
    co_await guard.step([&] { results().setCaption(resultsCaption(elapsedSeconds())); });
    // The pair is captured whole: clang 14, which builds the fuzz targets, cannot capture a
    // structured binding.
    for (const auto& boxFigure : figures)
        co_await guard.step([&] { results().setFigure(boxFigure.first, boxFigure.second()); });
}

void TestEngine::loadTestWindow() {
    // A retried load starts again from a fresh window.
    unloadTestWindow();
    testWindow_ = &windows_.loadTestWindow();
    scorer_.emplace(record_, *testWindow_, lists_, dialogs_);
    // Numbers come last, so a range that raises Overflow leaves the window and scorer in place but
    // no new numbers if the user goes on.
    lists_.source.replace(generateSourceNumbers(record_, random_, clock_.now()));
}

void TestEngine::unloadTestWindow() {
    // Makes a second call harmless, which endTest and a first load both depend on.
    if (testWindow_ == nullptr)
        return;
    // The scorer was built on a reference to the window, so it goes before the window does. The
    // pointer is cleared before the close as well, so that code reached during it finds no test
    // window.
    scorer_.reset();
    testWindow_ = nullptr;
    windows_.unloadTestWindow();
    lists_.source.clear();
    lists_.output.clear();
}

TestWindowOperations& TestEngine::testWindow() {
    // Turns a window that never loaded into a numbered error that the guarded steps can put to the
    // user.
    if (testWindow_ == nullptr)
        raise(ErrorNumber::WindowNotLoaded);
    return *testWindow_;
}

} // namespace quorvane
