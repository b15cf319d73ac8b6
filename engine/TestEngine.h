// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Quorvane's test engine.
//
// Layers, from the bottom:
//  - run-time layer: RuntimeError (numbered errors), CheckedInteger (16/32-bit arithmetic that
//    raises on overflow), NumberText (number reading, plain text, patterns), Clock, RandomSource;
//  - guarded steps: GuardedSteps runs each statement of StartTest, the key handler and
//    ShowResults, asking the user through ErrorPrompt whether to retry a step that failed;
//  - test logic: SourceList (the numbers to type), EntryListModel (the lists' data), EntryScorer
//    (the key handler), ResultsFigures;
//  - TestEngine (this file): the global record and the life of a test.
//
// The engine reaches windows, settings, dialogs, the clock and the random source only through
// the interfaces ProgramWindows, SettingsStore, UserDialogs, Clock and RandomSource. The windows
// layer implements them with Qt widgets; its coordinator turns every user action that changes the
// record or the test into a call of one of the public functions below, and no window writes the
// record itself. Tests implement the interfaces in memory.
//
// Prompts: StartTest, the key handler and ShowResults are coroutines (Procedure). A step that
// fails suspends its procedure until the error prompt is answered; the public functions below
// return at once, and a key's verdict may come later, when the prompt it raised is answered.
//
// Names: the procedures and the global record keep the program's historical names (StartTest,
// ShowResults, KeyCount, SourceTemp ...), as do the window objects (frmTovrin is MainWindow, the
// set-up window; frmMain is TestWindow; frmResult is ResultsWindow).
//
// Data flow: a mode button -> StartTest (reads the main window's fields, loads the test window
// and fills the source list) -> keyPress for every key in the input box -> the poll or the
// Results button -> ShowResults (fills the results window) -> the test window is unloaded. The
// two lists' data (TestLists) is the engine's; the test window shows it and follows its changes.

#include "engine/EntryListModel.h"
#include "engine/EntryScorer.h"
#include "engine/GlobalRecord.h"
#include "engine/Procedure.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace quorvane {

class Clock;
class GuardedSteps;
class ProgramWindows;
class RandomSource;
class SettingsStore;
class TestWindowOperations;
class UserDialogs;

class TestEngine {
public:
    TestEngine(ProgramWindows& windows, SettingsStore& settings, UserDialogs& dialogs,
               const Clock& clock, RandomSource& random);

    GlobalRecord& record() { return record_; }
    // The data of the loaded test window's lists; empty while no test window is loaded.
    TestLists& lists() { return lists_; }

    // The Font and Decimals menus of the main window.
    void chooseFontSize(std::int16_t points) { record_.FontSize = points; }
    void chooseDecimals(std::int16_t decimals) { record_.Decimals = decimals; }

    // The three mode buttons of the main window.
    void startOneMinuteTest();
    void startThreeMinuteTest();
    void startPractice();

    // Events of the test window.
    void pollTick();
    void endByResultsButton();
    // Scores the key with character code `keyAscii` and calls `decided` with whether it reaches
    // the input box: at once, or once the prompts it raised are answered.
    using KeyVerdictHandler = std::function<void(KeyVerdict)>;
    void keyPress(std::int16_t keyAscii, KeyVerdictHandler decided);
    // A click on the output list.
    void clearOutputList() { lists_.output.clear(); }

    // Whether StartTest, the key handler or ShowResults is running, waiting in a prompt.
    // They hold on to the windows they use, so no window may be loaded or unloaded meanwhile.
    bool isRunningProcedure() const { return proceduresRunning_ > 0; }

private:
    Procedure<> StartTest();
    Procedure<> ShowResults();
    void startTimedTest(float seconds);
    Procedure<> timedTest(float seconds);
    Procedure<> practice();
    Procedure<> restoreTestWindowGeometry(GuardedSteps& guard);
    Procedure<> saveTestWindowGeometry();
    Procedure<> endByResults();
    Procedure<> endTest();
    // Starts `procedure`, counted as running until it ends; then calls `ended` with its result.
    template <typename T, typename Ended> void run(Procedure<T> procedure, Ended ended);
    template <typename T> void run(Procedure<T> procedure);
    void loadTestWindow();
    void unloadTestWindow();
    // The loaded test window; raises WindowNotLoaded when there is none.
    TestWindowOperations& testWindow();

    ProgramWindows& windows_;
    SettingsStore& settings_;
    UserDialogs& dialogs_;
    const Clock& clock_;
    RandomSource& random_;

    GlobalRecord record_;
    TestWindowOperations* testWindow_ = nullptr;
    TestLists lists_;
    // The loaded test window's key handler.
    std::optional<EntryScorer> scorer_;
    // StartTest, the key handler and ShowResults may wait in a modal prompt while the event loop
    // delivers poll ticks; while one of them runs the poll stands still so a test never ends
    // halfway through a start, nor twice.
    int proceduresRunning_ = 0;
};

} // namespace quorvane
