// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

namespace quorvane {

// The two modal message boxes the engine shows. Each call returns at once; the box's reply comes
// through the callback when the user gives it, so nothing waits in a nested event loop. The
// windows supply real boxes; tests script the answers, given at once or later.
class UserDialogs {
public:
    enum class Answer { Yes, No, Other };
    using AnswerHandler = std::function<void(Answer)>;
    using ClosedHandler = std::function<void()>;

    virtual ~UserDialogs() = default;

    // A text with Yes and No buttons and no icon.
    virtual void askYesNo(const QString& text, const QString& caption, AnswerHandler answered) = 0;
    // A text with an OK button only.
    virtual void tell(const QString& text, const QString& caption, ClosedHandler closed) = 0;
};

} // namespace quorvane
