// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/KeyCodes.h"

#include <QString>

#include <cstdint>
#include <functional>

// Types `character` into `box` as the test window's input box does: the key handler gives its
// verdict first, at once or once its prompts are answered (`settle` waits for that, as a modal
// prompt holds back the next key); a key it cancels changes nothing, Backspace erases the
// character before the caret, and any other key is added at the caret, which here is always at
// the end. `handler` is the engine or anything with keyPress(code, decided).
template <typename KeyHandler, typename Settle>
void typeKey(KeyHandler& handler, QString& box, QChar character, Settle settle) {
    handler.keyPress(static_cast<std::int16_t>(character.unicode()),
                     [&box, character](quorvane::KeyVerdict verdict) {
                         if (verdict == quorvane::KeyVerdict::Cancel)
                             return;
                         if (character.unicode() == quorvane::key::Backspace)
                             box.chop(1);
                         else
                             box.append(character);
                     });
    settle();
}

template <typename KeyHandler, typename Settle>
void typeKeys(KeyHandler& handler, QString& box, const QString& keys, Settle settle) {
    for (const QChar character : keys)
        typeKey(handler, box, character, settle);
}
