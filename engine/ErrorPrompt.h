// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Procedure.h"

#include <QString>

#include <cstdint>

namespace quorvane {

class UserDialogs;

// The answer codes of the error prompt.
enum class PromptAnswer : std::int16_t {
    Other = 0,
    TryAgain = 1,
    GoOn = 2,
};

// The question asked when a guarded step fails. The number is taken whole: an error number that
// does not fit 16 bits is shown in full rather than failing again inside the recovery.
QString errorPromptText(int number);

// Shows the prompt, captioned "Error", with Yes and No, and gives the answer once the user has
// chosen.
Procedure<PromptAnswer> ErrorPrompt(UserDialogs& dialogs, int number);

} // namespace quorvane
