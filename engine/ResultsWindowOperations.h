// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorvane {

// The eight figure boxes of the results window, in the order they are filled.
enum class ResultBox {
    txtKeystrokes,
    txtStrokesmin,
    txterrors,
    txtAccuracy,
    txtNumbers,
    txtNummin,
    txtNumErrors,
    txtNumAccuracy,
};

// What the engine needs from the results window, frmResult.
class ResultsWindowOperations {
public:
    virtual ~ResultsWindowOperations() = default;
    virtual void focusKeystrokes() = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setFigure(ResultBox box, const QString& text) = 0;
};

} // namespace quorvane
