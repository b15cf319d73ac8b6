// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace quorvane {

class UserDialogs;

// Answer codes of the error prompt.
inline constexpr std::int16_t AnswerTryAgain = 1;
inline constexpr std::int16_t AnswerGoOn = 2;
inline constexpr std::int16_t AnswerOther = 0;

// The question asked when a guarded step fails. The number is taken whole: an error number that
// does not fit 16 bits is shown in full rather than failing again inside the recovery.
QString errorPromptText(int number);

// Shows the prompt, captioned "Error", with Yes and No; returns the answer code.
std::int16_t ErrorPrompt(UserDialogs& dialogs, int number);

} // namespace quorvane
