// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/UserDialogs.h"

namespace quorvane {

// The engine's message boxes as real modal Qt message boxes.
class MessageBoxDialogs final : public UserDialogs {
public:
    Answer askYesNo(const QString& text, const QString& caption) override;
    void tell(const QString& text, const QString& caption) override;
};

} // namespace quorvane
