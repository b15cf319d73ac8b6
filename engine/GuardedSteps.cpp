// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GuardedSteps.h"

namespace quorvane {

// Asks the user about a failed step; only AnswerTryAgain repeats it, so AnswerOther goes on like
// AnswerGoOn.
bool GuardedSteps::userWantsRetry(int errorNumber) {
    const std::int16_t answer = ErrorPrompt(dialogs_, errorNumber);
    if (answerSink_ != nullptr)
        *answerSink_ = answer;
    return answer == AnswerTryAgain;
}

} // namespace quorvane
