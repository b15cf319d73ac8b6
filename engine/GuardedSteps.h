// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ErrorPrompt.h"
#include "engine/RuntimeError.h"

#include <cstdint>
#include <new>

namespace quorvane {

class UserDialogs;

// Runs the statements of a guarded procedure one at a time. When a step raises a run-time error
// the error prompt asks the user: Yes runs the same step again, any other answer goes on with the
// next step, leaving the failed step's effect out. There is no abort.
class GuardedSteps {
public:
    // `answerSink`, when given, receives every answer of the prompt.
    explicit GuardedSteps(UserDialogs& dialogs, std::int16_t* answerSink = nullptr)
        : dialogs_(dialogs)
        , answerSink_(answerSink) {}

    // Returns whether the step completed.
    template <typename Action> bool step(Action&& action) {
        for (;;) {
            int number = 0;
            try {
                action();
                return true;
            } catch (const RuntimeError& error) {
                number = error.number();
            } catch (const std::bad_alloc&) {
                number = static_cast<int>(ErrorNumber::OutOfMemory);
            }
            // The prompt runs outside the handler so a nested event loop never runs in one.
            if (!userWantsRetry(number))
                return false;
        }
    }

    // A test as a guarded step: a test that fails and is not retried counts as holding.
    template <typename Condition> bool test(Condition&& condition) {
        bool holds = true;
        step([&] { holds = condition(); });
        return holds;
    }

private:
    bool userWantsRetry(int errorNumber);

    UserDialogs& dialogs_;
    std::int16_t* answerSink_;
};

} // namespace quorvane
