// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane {

// The two modal message boxes the engine shows. The windows supply real boxes; tests script the
// answers instead of waiting on a dialog.
class UserDialogs {
public:
    enum class Answer { Yes, No, Other };

    virtual ~UserDialogs() = default;

    // A text with Yes and No buttons and no icon.
    virtual Answer askYesNo(const QString& text, const QString& caption) = 0;
    // A text with an OK button only.
    virtual void tell(const QString& text, const QString& caption) = 0;
};

} // namespace quorvane
