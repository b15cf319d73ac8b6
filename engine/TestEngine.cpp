// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/TestEngine.h"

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
#include "engine/UserDialogs.h"

#include <QScopeGuard>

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

// Counts a procedure as running until the returned guard goes out of scope.
[[nodiscard]] auto countedWhileRunning(int& running) {
    ++running;
    return qScopeGuard([&running] { --running; });
}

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
    if (isRunningProcedure())
        return;
    StartTest();
    // The sum is formed in single precision, as the deadline always has been.
    record_.EndTime = roundedSeconds(static_cast<float>(clock_.now()) + seconds);
}

void TestEngine::startPractice() {
    if (isRunningProcedure())
        return;
    StartTest();
    // Practice has no deadline, so the poll must stop or it would measure the clock against an
    // EndTime that was not set for this run. The window can be absent if its load failed and the
    // user went on.
    if (testWindow_ != nullptr)
        testWindow_->setPollEnabled(false);
}

// The range and count must be read before loadTestWindow, which generates the numbers from them,
// and StartTime comes last so that set-up does not count as typing time. Each field is a step of
// its own: if txtMin holds "abc" and the user declines to retry, MinNum keeps its former value and
// the rest still runs.
void TestEngine::StartTest() {
    const auto running = countedWhileRunning(proceduresRunning_);
    GuardedSteps guard(dialogs_);
    MainWindowOperations& mainWindow = windows_.mainWindow();
    guard.step([&] { windows_.setMousePointer(MousePointer::Busy); });
    guard.step([&] { record_.MinNum = numbers::toInt32(mainWindow.txtMin()); });
    guard.step([&] { record_.MaxNum = numbers::toInt32(mainWindow.txtMax()); });
    guard.step([&] { record_.SourceNum = numbers::toInt16(mainWindow.txtSourceNum()); });
    guard.step([&] {
        record_.KeyCount = 0;
        record_.NumCount = 0;
        record_.KeyErrors = 0;
        record_.NumErrors = 0;
    });
    guard.step([&] { loadTestWindow(); });
    guard.step([&] { mainWindow.hide(); });
    // The four coordinates are saved together, so the left one stands for all; an empty text means
    // none were saved and the window keeps its own place. A lookup that fails without a retry
    // counts as found, and the restore is still attempted.
    if (guard.test(
            [&] { return !settings_.get(record_.AppName, geometrySection, leftKey).isEmpty(); }))
        restoreTestWindowGeometry(guard);
    guard.step([&] { testWindow().show(); });
    guard.step([&] { testWindow().setSourceFontSize(record_.FontSize); });
    guard.step([&] { testWindow().setInputFontSize(record_.FontSize); });
    guard.step([&] { testWindow().focusInput(); });
    guard.step([&] { windows_.setMousePointer(MousePointer::Default); });
    guard.step([&] { record_.StartTime = roundedSeconds(clock_.now()); });
}

void TestEngine::restoreTestWindowGeometry(GuardedSteps& guard) {
    const auto savedCoordinate = [&](const QString& key) {
        // A missing or unreadable coordinate raises NotANumber inside the step that asked for it,
        // so the other three can still be applied.
        return numbers::toSingle(settings_.get(record_.AppName, geometrySection, key));
    };
    guard.step([&] { testWindow().setLeft(savedCoordinate(leftKey)); });
    guard.step([&] { testWindow().setTop(savedCoordinate(topKey)); });
    guard.step([&] { testWindow().setHeight(savedCoordinate(heightKey)); });
    guard.step([&] { testWindow().setWidth(savedCoordinate(widthKey)); });
}

void TestEngine::pollTick() {
    // A tick that arrives while a procedure waits in a prompt must not end the test and destroy
    // the window under it.
    if (isRunningProcedure() || testWindow_ == nullptr)
        return;
    if (clock_.now() >= static_cast<double>(record_.EndTime))
        endTest();
}

void TestEngine::endByResultsButton() {
    if (isRunningProcedure() || testWindow_ == nullptr)
        return;
    // EndTime is replaced first because the results take their elapsed time from it: pressed 42
    // seconds into a three-minute test, the rates use 42 and not 180.
    record_.EndTime = roundedSeconds(clock_.now());
    // The geometry is read from the live window, so it has to be saved before endTest unloads it.
    saveTestWindowGeometry();
    endTest();
}

// Each entry is set as a guarded step, in the order the store has always been written; the
// four reach the store in one write, so it never holds half a geometry.
void TestEngine::saveTestWindowGeometry() {
    const auto running = countedWhileRunning(proceduresRunning_);
    GuardedSteps guard(dialogs_);
    SettingsStore::Entries geometry;
    const auto set = [&](const QString& key, float (TestWindowOperations::*twips)() const) {
        // The append happens only after the window was read and the number turned into text, so a
        // failed step leaves its key out and adds no half-made entry.
        guard.step([&] { geometry.append({key, numbers::plainText((testWindow().*twips)())}); });
    };
    set(leftKey, &TestWindowOperations::left);
    set(topKey, &TestWindowOperations::top);
    set(heightKey, &TestWindowOperations::height);
    set(widthKey, &TestWindowOperations::width);
    guard.step([&] { settings_.saveEntries(record_.AppName, geometrySection, geometry); });
}

void TestEngine::endTest() {
    // The results come before the unload because they look at lists_.output, which unloading
    // clears.
    ShowResults();
    // On the no-numbers road ShowResults has already unloaded the window.
    if (testWindow_ != nullptr)
        testWindow_->setPollEnabled(false);
    unloadTestWindow();
}

void TestEngine::keyPress(std::int16_t& keyAscii) {
    // The scorer exists only alongside a test window; without one the key passes unchanged.
    if (!scorer_)
        return;
    // Scoring can stop at an error prompt, and the count keeps a poll tick from destroying the
    // scorer and its window meanwhile.
    const auto running = countedWhileRunning(proceduresRunning_);
    scorer_->keyPress(keyAscii);
}

void TestEngine::ShowResults() {
    const auto running = countedWhileRunning(proceduresRunning_);
    GuardedSteps guard(dialogs_);
    if (guard.test([&] { return lists_.output.isEmpty(); })) {
        // With nothing entered there are no figures to show: the test window goes first, then the
        // message, and the main window hidden by StartTest returns for another try.
        guard.step([&] { unloadTestWindow(); });
        guard.step([&] {
            dialogs_.tell(QStringLiteral("No numbers entered.  Please try again."), productName());
        });
        guard.step([&] { windows_.mainWindow().show(); });
        return;
    }

    ResultsWindowOperations* resultsWindow = nullptr;
    const auto results = [&]() -> ResultsWindowOperations& {
        // If the results window could not be shown and the user went on, each later step raises
        // this error instead of following a null pointer.
        if (resultsWindow == nullptr)
            raise(ErrorNumber::WindowNotLoaded);
        return *resultsWindow;
    };
    const auto elapsedSeconds = [&] {
        // Computed anew inside each step that needs it, so an overflow is reported there and costs
        // only that caption or box.
        return subtractChecked<std::int32_t>(record_.EndTime, record_.StartTime);
    };
    const GlobalRecord& r = record_;
    // The figures are stored as functions so that each is worked out within its own guarded step.
    // With KeyCount at 0 the accuracy raises DivisionByZero and its box can be left unfilled while
    // the others are still set.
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

    guard.step([&] { resultsWindow = &windows_.showResultsWindow(); });
    guard.step([&] { results().focusKeystrokes(); });
    guard.step([&] { results().setCaption(resultsCaption(elapsedSeconds())); });
    // The pair is captured whole: clang 14, which builds the fuzz targets, cannot capture a
    // structured binding.
    for (const auto& boxFigure : figures)
        guard.step([&] { results().setFigure(boxFigure.first, boxFigure.second()); });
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
