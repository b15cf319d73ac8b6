// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GuardedSteps.h"

namespace quorvane {

Procedure<bool> GuardedSteps::recover(int errorNumber, Attempt& attempt) {
    for (;;) {
        const bool retry = co_await userWantsRetry(errorNumber);
        if (!retry)
            co_return false;
        const std::optional<int> error = attempt.tryOnce();
        if (!error.has_value())
            co_return true;
        errorNumber = *error;
    }
}

Procedure<bool> GuardedSteps::userWantsRetry(int errorNumber) {
    const PromptAnswer answer = co_await ErrorPrompt(dialogs_, errorNumber);
    if (answerSink_ != nullptr)
        *answerSink_ = answer;
    co_return answer == PromptAnswer::TryAgain;
}

} // namespace quorvane
