// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/KeyCodes.h"

#include <QString>

#include <cstdint>

namespace quorvane {

struct GlobalRecord;
class TestWindowOperations;
class UserDialogs;

// The key press handler of the test window's input box. Enter scores the typed number against
// the top source number, position by position from the left with no realignment; every key then
// goes through the filter, which counts and lets through digits, Backspace, minus and full stop
// and cancels the rest. Each action is a guarded step; the working variables are the window's.
class EntryScorer {
public:
    // Sets `keyAscii` to key::Cancelled when the key must not reach the input box.
    void keyPress(std::int16_t& keyAscii, GlobalRecord& record, TestWindowOperations& window,
                  UserDialogs& dialogs);

    QString SourceTemp;
    QString InputTemp;
    std::int16_t Counter = 0;
    std::int16_t StrLen = 0;
    // The last answer of the error prompt in this handler.
    std::int16_t Response = 0;
};

} // namespace quorvane
