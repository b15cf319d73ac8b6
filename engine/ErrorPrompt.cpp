// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ErrorPrompt.h"

#include "engine/NumberText.h"
#include "engine/RuntimeError.h"
#include "engine/UserDialogs.h"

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

std::int16_t ErrorPrompt(UserDialogs& dialogs, int number) {
    switch (dialogs.askYesNo(errorPromptText(number), QStringLiteral("Error"))) {
    case UserDialogs::Answer::Yes:
        return AnswerTryAgain;
    case UserDialogs::Answer::No:
        return AnswerGoOn;
    case UserDialogs::Answer::Other:
        // A reply that is neither Yes nor No leaves the switch and becomes AnswerOther.
        break;
    }
    return AnswerOther;
}

} // namespace quorvane
