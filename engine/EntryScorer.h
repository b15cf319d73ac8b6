// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/KeyCodes.h"

#include <QString>

#include <cstdint>

namespace quorvane {

class GuardedSteps;
class TestWindowOperations;
class UserDialogs;
struct GlobalRecord;
struct TestLists;

// The key press handler of the test window's input box. Enter scores the typed number against
// the top source number, position by position from the left with no realignment; every key then
// goes through the filter, which counts and lets through digits, Backspace, minus and full stop
// and cancels the rest. Each action is a guarded step; the working variables are the window's,
// so a scorer lives as long as the test window it serves.
class EntryScorer {
public:
    EntryScorer(GlobalRecord& record, TestWindowOperations& window, TestLists& lists,
                UserDialogs& dialogs);

    // Sets `keyAscii` to key::Cancelled when the key must not reach the input box.
    void keyPress(std::int16_t& keyAscii);

    QString SourceTemp;
    QString InputTemp;
    std::int16_t Counter = 0;
    std::int16_t StrLen = 0;
    // The last answer of the error prompt in this handler.
    std::int16_t Response = 0;

private:
    // Scores an Enter; returns false when the box was empty and the key is done with.
    bool scoreEntry(GuardedSteps& guard);
    void compareByPosition(GuardedSteps& guard);

    GlobalRecord& record_;
    TestWindowOperations& window_;
    TestLists& lists_;
    UserDialogs& dialogs_;
};

} // namespace quorvane
