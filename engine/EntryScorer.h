// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ErrorPrompt.h"
#include "engine/KeyCodes.h"
#include "engine/Procedure.h"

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

    // Handles the key with character code `keyAscii`; gives whether it reaches the box.
    Procedure<KeyVerdict> keyPress(std::int16_t keyAscii);

    // The last answer of the error prompt in this handler.
    PromptAnswer response() const { return Response; }

private:
    // Scores an Enter; gives false when the box was empty and the key is done with.
    Procedure<bool> scoreEntry(GuardedSteps& guard);
    Procedure<> compareByPosition(GuardedSteps& guard);

    GlobalRecord& record_;
    TestWindowOperations& window_;
    TestLists& lists_;
    UserDialogs& dialogs_;

    QString SourceTemp;
    QString InputTemp;
    std::int16_t Counter = 0;
    std::int16_t StrLen = 0;
    PromptAnswer Response = PromptAnswer::Other;
};

} // namespace quorvane
