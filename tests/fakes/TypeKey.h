// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/KeyCodes.h"

#include <QString>

#include <cstdint>

// Types `character` into `box` as the test window's input box does: the key handler sees the key
// first; a key it cancels changes nothing, Backspace erases the character before the caret, and
// any other code is inserted at the caret, which here is always at the end. `handler` is the
// engine or a scorer: anything with keyPress(std::int16_t&).
template <typename KeyHandler> void typeKey(KeyHandler& handler, QString& box, QChar character) {
    auto code = static_cast<std::int16_t>(character.unicode());
    handler.keyPress(code);
    if (code == quorvane::key::Cancelled)
        return;
    if (code == quorvane::key::Backspace)
        box.chop(1);
    else
        box.append(QChar(static_cast<char16_t>(code)));
}

template <typename KeyHandler>
void typeKeys(KeyHandler& handler, QString& box, const QString& keys) {
    for (const QChar character : keys)
        typeKey(handler, box, character);
}
