// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/UserDialogs.h"

namespace quorvane {

// The engine's message boxes as real Qt message boxes, modal to the whole program, each shown
// without an event loop of its own.
class MessageBoxDialogs final : public UserDialogs {
public:
    void askYesNo(const QString& text, const QString& caption, AnswerHandler answered) override;
    void tell(const QString& text, const QString& caption, ClosedHandler closed) override;
};

} // namespace quorvane
