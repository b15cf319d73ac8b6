// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"
#include "engine/RuntimeError.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Invariant.h"
#include "tests/fakes/Typist.h"

#include <algorithm>
#include <optional>

// Enter on any typed text against any source text. The input is the source text, a newline, then
// the typed text; without a newline it is all source and nothing is typed. The counts move as the
// scoring rules say, computed here position by position; the scored source leaves the list, the
// box is cleared, and the output list gains the typed text's leading value in plain text, or
// nothing (after the error prompt, answered No) when that value cannot be printed.

using namespace fuzz;
using namespace quorvane;

namespace {

// Texts longer than this could overflow the 16-bit counters, a path the scorer's tests cover;
// a UTF-8 byte never makes more than one UTF-16 code unit.
constexpr std::size_t longestInput = 32767;

struct Entry {
    QString source;
    QString typed;
};

Entry entryOf(const QString& text) {
    const qsizetype newline = text.indexOf(u'\n');
    if (newline < 0)
        return {text, {}};
    return {text.first(newline), text.sliced(newline + 1)};
}

// One error for each position the shorter text lacks and for each differing common position.
qsizetype keyErrorsOf(const Entry& entry) {
    const qsizetype common = std::min(entry.source.size(), entry.typed.size());
    qsizetype errors = std::max(entry.source.size(), entry.typed.size()) - common;
    for (qsizetype at = 0; at < common; ++at)
        errors += entry.source[at] != entry.typed[at] ? 1 : 0;
    return errors;
}

std::optional<QString> listedValueOf(const QString& typed) {
    try {
        return numbers::plainText(numbers::leadingValue(typed));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

void checkNothingScored(const Typist& after) {
    const GlobalRecord& record = after.record;
    require(record.NumCount == 0 && record.NumErrors == 0 && record.KeyErrors == 0,
            "Enter on an empty box counts nothing");
    require(after.lists.source.count() == 1 && after.lists.output.isEmpty(),
            "Enter on an empty box leaves the lists alone");
    require(after.dialogs.questions.isEmpty(), "Enter on an empty box asks nothing");
}

void checkScored(const Entry& entry, const Typist& after) {
    const GlobalRecord& record = after.record;
    require(record.NumCount == 1, "a scored entry counts one number");
    require(record.NumErrors == (entry.typed != entry.source ? 1 : 0),
            "a number error exactly when the texts differ");
    require(record.KeyErrors == keyErrorsOf(entry), "key errors by position from the left");
    require(after.lists.source.isEmpty(), "the scored source leaves the list");
    require(after.window.input.isEmpty(), "the box is cleared");
    const std::optional<QString> listed = listedValueOf(entry.typed);
    require(after.lists.output.entries() == (listed ? QStringList{*listed} : QStringList{}),
            "the output list gains the typed value in plain text");
    require(after.dialogs.questions.size() == (listed ? 0 : 1),
            "the only prompt is for a value that cannot be printed");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > longestInput)
        return 0;
    const Entry entry = entryOf(textOf(data, size));
    Typist typist({entry.source});
    typist.window.input = entry.typed;
    typist.type(QString(QChar(key::Enter)));
    require(typist.window.input.isEmpty(), "Enter never reaches the box, which it clears");
    require(typist.record.KeyCount == 0, "Enter is not a counted keystroke");
    if (entry.typed.isEmpty())
        checkNothingScored(typist);
    else
        checkScored(entry, typist);
    return 0;
}
