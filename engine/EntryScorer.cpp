// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EntryScorer.h"

#include "engine/CheckedInteger.h"
#include "engine/EntryListModel.h"
#include "engine/GlobalRecord.h"
#include "engine/GuardedSteps.h"
#include "engine/NumberText.h"
#include "engine/TestWindowOperations.h"

namespace quorvane {
namespace {

// Scores typing key by key, and a whole entry on Enter. keyPress hands Enter to scoreEntry, which
// calls compareByPosition only when the typed text differs from the top source entry. They share
// one guard and pass the texts through SourceTemp and InputTemp, which the comparison consumes,
// while the tallies go to the global record.
void addToCounter(std::int16_t& counter, qsizetype amount) {
    // Summed in 64 bits so the check sees the true result: 32767 plus 1 raises Overflow and the
    // counter stays at 32767.
    counter = narrowChecked<std::int16_t>(std::int64_t{counter} + std::int64_t{amount});
}

bool isCountedKey(std::int16_t keyAscii) {
    return numbers::isNumericCharacter(QString(QChar(static_cast<char16_t>(keyAscii)))) ||
           keyAscii == key::Backspace || keyAscii == key::MinusSign || keyAscii == key::FullStop;
}

} // namespace

EntryScorer::EntryScorer(GlobalRecord& record, TestWindowOperations& window, TestLists& lists,
                         UserDialogs& dialogs)
    : record_(record)
    , window_(window)
    , lists_(lists)
    , dialogs_(dialogs) {}

Procedure<KeyVerdict> EntryScorer::keyPress(std::int16_t keyAscii) {
    GuardedSteps guard(dialogs_, &Response);
    if (keyAscii == key::Enter) {
        const bool scored = co_await scoreEntry(guard);
        if (!scored)
            co_return KeyVerdict::Cancel;
    }
    const bool dropped = co_await guard.test([&] { return !isCountedKey(keyAscii); });
    if (dropped)
        co_return KeyVerdict::Cancel;
    co_await guard.step([&] { addToCounter(record_.KeyCount, 1); });
    co_return KeyVerdict::LetThrough;
}

// The box is read once: nothing can type into it while Enter is scored. An empty source list
// reads as the empty text, so typing past its end scores every character as an error.
Procedure<bool> EntryScorer::scoreEntry(GuardedSteps& guard) {
    const QString typed = window_.inputText();
    const bool empty = co_await guard.test([&] { return typed.isEmpty(); });
    if (empty)
        co_return false;
    co_await guard.step([&] { addToCounter(record_.NumCount, 1); });
    co_await guard.step([&] { SourceTemp = lists_.source.top(); });
    co_await guard.step([&] { InputTemp = typed; });
    const bool differs = co_await guard.test([&] { return InputTemp != SourceTemp; });
    if (differs)
        co_await compareByPosition(guard);
    co_await guard.step([&] { lists_.source.removeTop(); });
    co_await guard.step(
        [&] { lists_.output.append(numbers::plainText(numbers::leadingValue(typed))); });
    co_await guard.step([&] { window_.clearInput(); });
    co_return true;
}

Procedure<> EntryScorer::compareByPosition(GuardedSteps& guard) {
    co_await guard.step([&] { addToCounter(record_.NumErrors, 1); });
    const qsizetype inputLength = InputTemp.size();
    const qsizetype sourceLength = SourceTemp.size();
    const bool inputShorter = co_await guard.test([&] { return inputLength < sourceLength; });
    if (inputShorter) {
        co_await guard.step([&] { StrLen = narrowChecked<std::int16_t>(inputLength); });
        co_await guard.step([&] { addToCounter(record_.KeyErrors, sourceLength - inputLength); });
    } else {
        const bool inputLonger = co_await guard.test([&] { return sourceLength < inputLength; });
        co_await guard.step([&] { StrLen = narrowChecked<std::int16_t>(sourceLength); });
        if (inputLonger)
            co_await guard.step(
                [&] { addToCounter(record_.KeyErrors, inputLength - sourceLength); });
    }
    const std::int16_t rounds = StrLen;
    for (int round = 1; round <= rounds; ++round) {
        Counter = static_cast<std::int16_t>(round);
        const bool keyDiffers =
            co_await guard.test([&] { return InputTemp.left(1) != SourceTemp.left(1); });
        if (keyDiffers)
            co_await guard.step([&] { addToCounter(record_.KeyErrors, 1); });
        co_await guard.step([&] { SourceTemp.remove(0, 1); });
        co_await guard.step([&] { InputTemp.remove(0, 1); });
    }
}

} // namespace quorvane
