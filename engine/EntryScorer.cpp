// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EntryScorer.h"

#include "engine/CheckedInteger.h"
#include "engine/GlobalRecord.h"
#include "engine/GuardedSteps.h"
#include "engine/NumberText.h"
#include "engine/TestWindowOperations.h"

namespace quorvane {
namespace {

void addToCounter(std::int16_t& counter, qsizetype amount) {
    counter = narrowChecked<std::int16_t>(std::int64_t{counter} + std::int64_t{amount});
}

bool isCountedKey(std::int16_t keyAscii) {
    return numbers::isNumericCharacter(QString(QChar(static_cast<char16_t>(keyAscii)))) ||
           keyAscii == key::Backspace || keyAscii == key::MinusSign || keyAscii == key::FullStop;
}

// An empty source list reads as the empty text, so typing past its end scores every character
// as an error rather than failing.
QString topSource(const TestWindowOperations& window) {
    return window.sourceCount() > 0 ? window.sourceAt(0) : QString();
}

// Runs the scoring of an Enter; returns false when the box was empty and the key is done with.
bool scoreEntry(EntryScorer& vars, GlobalRecord& record, TestWindowOperations& window,
                GuardedSteps& guard) {
    if (guard.test([&] { return window.inputText().isEmpty(); }))
        return false;
    guard.step([&] { addToCounter(record.NumCount, 1); });
    guard.step([&] { vars.SourceTemp = topSource(window); });
    guard.step([&] { vars.InputTemp = window.inputText(); });
    if (guard.test([&] { return vars.InputTemp != vars.SourceTemp; })) {
        guard.step([&] { addToCounter(record.NumErrors, 1); });
        const qsizetype inputLength = vars.InputTemp.size();
        const qsizetype sourceLength = vars.SourceTemp.size();
        if (guard.test([&] { return inputLength < sourceLength; })) {
            guard.step([&] { vars.StrLen = narrowChecked<std::int16_t>(inputLength); });
            guard.step([&] { addToCounter(record.KeyErrors, sourceLength - inputLength); });
        } else if (guard.test([&] { return sourceLength < inputLength; })) {
            guard.step([&] { vars.StrLen = narrowChecked<std::int16_t>(sourceLength); });
            guard.step([&] { addToCounter(record.KeyErrors, inputLength - sourceLength); });
        } else {
            guard.step([&] { vars.StrLen = narrowChecked<std::int16_t>(sourceLength); });
        }
        const std::int16_t rounds = vars.StrLen;
        for (int round = 1; round <= rounds; ++round) {
            vars.Counter = static_cast<std::int16_t>(round);
            if (guard.test([&] { return vars.InputTemp.left(1) != vars.SourceTemp.left(1); }))
                guard.step([&] { addToCounter(record.KeyErrors, 1); });
            guard.step([&] { vars.SourceTemp.remove(0, 1); });
            guard.step([&] { vars.InputTemp.remove(0, 1); });
        }
    }
    guard.step([&] {
        if (window.sourceCount() > 0)
            window.removeSource(0);
    });
    guard.step([&] {
        window.appendOutput(numbers::plainText(numbers::leadingValue(window.inputText())));
    });
    guard.step([&] { window.clearInput(); });
    return true;
}

} // namespace

void EntryScorer::keyPress(std::int16_t& keyAscii, GlobalRecord& record,
                           TestWindowOperations& window, UserDialogs& dialogs) {
    GuardedSteps guard(dialogs, &Response);
    if (keyAscii == key::Enter && !scoreEntry(*this, record, window, guard)) {
        keyAscii = key::Cancelled;
        return;
    }
    if (guard.test([&] { return !isCountedKey(keyAscii); })) {
        keyAscii = key::Cancelled;
        return;
    }
    guard.step([&] { addToCounter(record.KeyCount, 1); });
}

} // namespace quorvane
