// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Procedure.h"
#include "engine/UserDialogs.h"

#include <variant>

namespace quorvane {

// The message boxes as something a procedure awaits: `co_await answerTo(...)` gives the button
// the user chose, `co_await closingOf(...)` goes on once the box is closed.

inline auto answerTo(UserDialogs& dialogs, const QString& text, const QString& caption) {
    return replyTo<UserDialogs::Answer>([&dialogs, text, caption](auto reply) {
        dialogs.askYesNo(text, caption, std::move(reply));
    });
}

inline auto closingOf(UserDialogs& dialogs, const QString& text, const QString& caption) {
    return replyTo<std::monostate>([&dialogs, text, caption](auto reply) {
        dialogs.tell(text, caption, [reply] { reply(std::monostate{}); });
    });
}

} // namespace quorvane
