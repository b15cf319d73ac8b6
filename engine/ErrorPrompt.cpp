// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ErrorPrompt.h"

#include "engine/AwaitedDialogs.h"
#include "engine/NumberText.h"
#include "engine/RuntimeError.h"

namespace quorvane {

// Turns the error number of a failed step into a yes-or-no question and the user's reply into a
// 16-bit answer code. Only OutOfMemory has wording of its own, so number 6 reads "Error number 6
// unknown. Try again?".
QString errorPromptText(int number) {
    if (number == static_cast<int>(ErrorNumber::OutOfMemory))
        return QStringLiteral("Out of memory error.  Try again?");
    return QStringLiteral("Error number ") + numbers::plainText(number) +
           QStringLiteral(" unknown. Try again?");
}

Procedure<PromptAnswer> ErrorPrompt(UserDialogs& dialogs, int number) {
    const QString text = errorPromptText(number);
    const QString caption = QStringLiteral("Error");
    const UserDialogs::Answer answer = co_await answerTo(dialogs, text, caption);
    switch (answer) {
    case UserDialogs::Answer::Yes:
        co_return PromptAnswer::TryAgain;
    case UserDialogs::Answer::No:
        co_return PromptAnswer::GoOn;
    case UserDialogs::Answer::Other:
        break;
    }
    co_return PromptAnswer::Other;
}

} // namespace quorvane
