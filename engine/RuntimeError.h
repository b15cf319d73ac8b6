// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

namespace quorvane {

// Every run-time error number the program raises; the error prompt shows them to the user,
// so they are kept together here and never reused for something else.
enum class ErrorNumber : int {
    Overflow = 6,
    OutOfMemory = 7,
    DivisionByZero = 11,
    NotANumber = 13,
    WindowNotLoaded = 91,
};

// A run-time error: thrown by a step, caught by the guarded-step runner, shown by number.
class RuntimeError : public std::exception {
public:
    explicit RuntimeError(ErrorNumber number)
        : number_(static_cast<int>(number)) {}
    explicit RuntimeError(int number)
        : number_(number) {}

    int number() const noexcept { return number_; }
    const char* what() const noexcept override { return "run-time error"; }

private:
    int number_;
};

[[noreturn]] inline void raise(ErrorNumber number) {
    throw RuntimeError(number);
}

} // namespace quorvane
