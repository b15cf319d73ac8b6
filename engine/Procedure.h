// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// moc cannot parse the standard library's concepts, which <coroutine> brings in.
#ifndef Q_MOC_RUN
#include <coroutine>
#endif
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace quorvane {

// A guarded procedure, written as a coroutine. It runs straight through while its steps succeed;
// when one fails it is suspended until the user answers the error prompt, and the event loop goes
// on meanwhile, so no prompt ever needs a nested event loop. A procedure starts when a procedure
// awaits it, or when `start` runs it from an event handler.
template <typename T = void> class [[nodiscard]] Procedure;

namespace procedure_detail {

// On its end a procedure resumes the procedure that awaits it.
struct ResumeAwaiting {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> ended) const noexcept {
        return ended.promise().awaiting;
    }
    void await_resume() const noexcept {}
};

struct PromiseBase {
    std::coroutine_handle<> awaiting = std::noop_coroutine();
    std::exception_ptr failure;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ResumeAwaiting final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }
    void rethrowFailure() const {
        if (failure)
            std::rethrow_exception(failure);
    }
};

template <typename T> struct Promise : PromiseBase {
    std::optional<T> result;
    void return_value(T value) { result.emplace(std::move(value)); }
    T takeResult() {
        rethrowFailure();
        return std::move(*result);
    }
};

template <> struct Promise<void> : PromiseBase {
    void return_void() const noexcept {}
    void takeResult() const { rethrowFailure(); }
};

} // namespace procedure_detail

template <typename T> class [[nodiscard]] Procedure {
public:
    struct promise_type : procedure_detail::Promise<T> {
        Procedure get_return_object() noexcept {
            return Procedure(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };

    Procedure(Procedure&& other) noexcept
        : handle_(std::exchange(other.handle_, {})) {}
    Procedure& operator=(Procedure&&) = delete;
    ~Procedure() {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().awaiting = awaiting;
        return handle_;
    }
    T await_resume() { return handle_.promise().takeResult(); }

private:
    explicit Procedure(std::coroutine_handle<promise_type> handle) noexcept
        : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

namespace procedure_detail {

// The coroutine that holds a started procedure; it frees itself when the procedure has ended.
struct Started {
    struct promise_type {
        Started get_return_object() const noexcept { return {}; }
        std::suspend_never initial_suspend() const noexcept { return {}; }
        std::suspend_never final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // A failure that no step caught has nowhere to go: an event handler started it.
        [[noreturn]] void unhandled_exception() const noexcept { std::terminate(); }
    };
};

template <typename T, typename Ended> Started runToEnd(Procedure<T> procedure, Ended ended) {
    if constexpr (std::is_void_v<T>) {
        co_await std::move(procedure);
        ended();
    } else {
        ended(co_await std::move(procedure));
    }
}

} // namespace procedure_detail

// Runs `procedure` from an event handler and calls `ended` with its result when it ends: before
// `start` returns when nothing fails, or later, from the answer of the last prompt it waited in.
template <typename T, typename Ended> void start(Procedure<T> procedure, Ended ended) {
    procedure_detail::runToEnd(std::move(procedure), std::move(ended));
}

// Awaits a reply that `request` asks for through a callback, which may give it at once or later,
// from the event loop. The callback answers once: it reaches the awaiter only until the first
// reply, and never once the awaiter is gone with its procedure, so a second or late reply (two
// keys that answer one box in the same pass) runs nothing.
template <typename Reply, typename Request> class [[nodiscard]] ReplyAwaiter {
public:
    explicit ReplyAwaiter(Request request)
        : request_(std::move(request)) {}
    // The callback reaches this address, through the line, while it waits.
    ReplyAwaiter(const ReplyAwaiter&) = delete;
    ReplyAwaiter& operator=(const ReplyAwaiter&) = delete;
    ~ReplyAwaiter() { line_->awaiter = nullptr; }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> waiting) {
        waiting_ = waiting;
        request_([line = line_](Reply reply) {
            if (ReplyAwaiter* awaiter = std::exchange(line->awaiter, nullptr))
                awaiter->receive(std::move(reply));
        });
        suspended_ = !reply_.has_value();
        return suspended_;
    }
    Reply await_resume() { return std::move(*reply_); }

private:
    // What the callback reaches the awaiter through: the awaiter until it has its reply or ends.
    struct Line {
        ReplyAwaiter* awaiter;
    };

    void receive(Reply reply) {
        reply_.emplace(std::move(reply));
        if (suspended_)
            waiting_.resume();
    }

    Request request_;
    std::shared_ptr<Line> line_ = std::make_shared<Line>(Line{this});
    std::coroutine_handle<> waiting_;
    std::optional<Reply> reply_;
    bool suspended_ = false;
};

template <typename Reply, typename Request> ReplyAwaiter<Reply, Request> replyTo(Request request) {
    return ReplyAwaiter<Reply, Request>(std::move(request));
}

} // namespace quorvane
