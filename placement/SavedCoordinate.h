// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement/Twips.h"

#include <QWidget>

#include <cmath>
#include <optional>

namespace quorvane::twips {

// A coordinate from outside (the settings store) in pixels, or nothing when it is not finite or
// beyond any size a window can have.
inline std::optional<int> reasonablePixels(float coordinateTwips,
                                           const TwipsScale& scale = TwipsScale()) {
    const double largestTwips = double(QWIDGETSIZE_MAX) * perPixel / scale.factor();
    if (!std::isfinite(coordinateTwips) || std::fabs(coordinateTwips) > largestTwips)
        return std::nullopt;
    return scale.toPixels(coordinateTwips);
}

} // namespace quorvane::twips
