// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

// Window designs are in twips and were laid out at 12 twips per pixel. Mapping 12 twips to one
// device-independent pixel keeps the design's proportions and lets Qt scale for high DPI; this is
// the program's one conversion point between the two.
namespace quorvane::twips {

inline constexpr int perPixel = 12;

inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / perPixel));
}
inline float fromPixels(int pixels) {
    return static_cast<float>(pixels * perPixel);
}

inline QRect rect(int left, int top, int width, int height) {
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}
inline QSize size(int width, int height) {
    return {toPixels(width), toPixels(height)};
}

} // namespace quorvane::twips
