// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ErrorPrompt.h"
#include "engine/Procedure.h"
#include "engine/RuntimeError.h"

// moc cannot parse the standard library's concepts, which <coroutine> brings in.
#ifndef Q_MOC_RUN
#include <coroutine>
#endif
#include <new>
#include <optional>
#include <type_traits>

namespace quorvane {

class UserDialogs;

// Runs the statements of a guarded procedure one at a time, each awaited:
// `co_await guard.step(...)`. When a step raises a run-time error the error prompt asks the user:
// Yes runs the same step again, any other answer goes on with the next step, leaving the failed
// step's effect out. There is no abort. A step that succeeds costs no suspension; one that fails
// suspends the procedure until the prompt is answered.
//
// A test is awaited into a variable, then tested: `const bool empty = co_await guard.test(...);
// if (empty)`. Debian 12's GCC 12 miscompiles a co_await in the condition of an if, switch or
// while, and destroys twice what a lambda in a co_await's operand captures by value, so steps
// capture by reference; tools/check-coroutines.py keeps both shapes out of the code.
class GuardedSteps {
public:
    // `answerSink`, when given, receives every answer of the prompt.
    explicit GuardedSteps(UserDialogs& dialogs, PromptAnswer* answerSink = nullptr)
        : dialogs_(dialogs)
        , answerSink_(answerSink) {}

    // What one try of a step raised, if anything.
    class Attempt {
    public:
        virtual std::optional<int> tryOnce() = 0;

    protected:
        ~Attempt() = default;
    };

    // Awaits to whether the step completed.
    template <typename Action> auto step(Action&& action);
    // A test as a guarded step; awaits to whether it holds. A test that fails and is not retried
    // counts as holding.
    template <typename Condition> auto test(Condition&& condition);
    // A step that itself waits (a message box): `makeProcedure()` gives the procedure to await,
    // afresh for every try. Awaits to whether the step completed.
    template <typename MakeProcedure> Procedure<bool> awaitedStep(MakeProcedure makeProcedure);

    // After a failed first try: the prompt, and the retries while the answer is Yes. Gives whether
    // the step completed in the end.
    Procedure<bool> recover(int errorNumber, Attempt& attempt);

private:
    Procedure<bool> userWantsRetry(int errorNumber);

    UserDialogs& dialogs_;
    PromptAnswer* answerSink_;
};

namespace guarded_detail {

// Inside a catch block: the error number of the exception being handled. Any other exception
// than a run-time error goes on up.
inline int caughtErrorNumber() {
    try {
        throw;
    } catch (const RuntimeError& error) {
        return error.number();
    } catch (const std::bad_alloc&) {
        return static_cast<int>(ErrorNumber::OutOfMemory);
    }
}

// The error number of what a run of `action` raised, or nothing.
template <typename Action> std::optional<int> errorRaisedBy(Action&& action) {
    try {
        action();
        return std::nullopt;
    } catch (...) {
        return caughtErrorNumber();
    }
}

// The awaiter of one step. A test's condition keeps its last value in `holds`.
template <typename Action, bool IsTest>
class [[nodiscard]] Step final : public GuardedSteps::Attempt {
public:
    Step(GuardedSteps& guard, Action action)
        : guard_(guard)
        , action_(std::move(action)) {}

    bool await_ready() {
        error_ = tryOnce();
        return !error_.has_value();
    }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> waiting) {
        recovery_.emplace(guard_.recover(*error_, *this));
        return recovery_->await_suspend(waiting);
    }
    bool await_resume() {
        const bool completed = !recovery_.has_value() || recovery_->await_resume();
        if constexpr (IsTest)
            return holds_;
        else
            return completed;
    }

    std::optional<int> tryOnce() override {
        if constexpr (IsTest)
            return errorRaisedBy([this] { holds_ = action_(); });
        else
            return errorRaisedBy(action_);
    }

private:
    GuardedSteps& guard_;
    Action action_;
    std::optional<int> error_;
    std::optional<Procedure<bool>> recovery_;
    bool holds_ = true;
};

} // namespace guarded_detail

template <typename Action> auto GuardedSteps::step(Action&& action) {
    return guarded_detail::Step<std::decay_t<Action>, false>(*this, std::forward<Action>(action));
}

template <typename Condition> auto GuardedSteps::test(Condition&& condition) {
    return guarded_detail::Step<std::decay_t<Condition>, true>(*this,
                                                               std::forward<Condition>(condition));
}

template <typename MakeProcedure>
Procedure<bool> GuardedSteps::awaitedStep(MakeProcedure makeProcedure) {
    for (;;) {
        int error = 0;
        try {
            co_await makeProcedure();
            co_return true;
        } catch (...) {
            error = guarded_detail::caughtErrorNumber();
        }
        const bool retry = co_await userWantsRetry(error);
        if (!retry)
            co_return false;
    }
}

} // namespace quorvane
