// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace quorvane {

// The program's one conversion between twips and device-independent pixels (Qt scales those
// for high DPI). The window designs were laid out at 12 twips per pixel for a font of about 9
// points; a window whose captions need more room in the font it really uses converts at a
// larger factor, so it grows as a whole and keeps the design's proportions.
class TwipsScale {
public:
    static constexpr int designTwipsPerPixel = 12;

    explicit constexpr TwipsScale(double factor = 1.0)
        : factor_(factor) {}

    double factor() const { return factor_; }
    int toPixels(double twips) const {
        return static_cast<int>(std::lround(twips * factor_ / designTwipsPerPixel));
    }
    float fromPixels(int pixels) const {
        return static_cast<float>(pixels * designTwipsPerPixel / factor_);
    }
    QRect rect(int left, int top, int width, int height) const {
        return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
    }
    QSize size(int width, int height) const { return {toPixels(width), toPixels(height)}; }

private:
    double factor_;
};

} // namespace quorvane

// The design's own scale, for windows laid out before their fitting factor is known.
namespace quorvane::twips {

inline constexpr int perPixel = TwipsScale::designTwipsPerPixel;

inline int toPixels(double twips) {
    return TwipsScale().toPixels(twips);
}
inline QRect rect(int left, int top, int width, int height) {
    return TwipsScale().rect(left, top, width, height);
}
inline QSize size(int width, int height) {
    return TwipsScale().size(width, height);
}

} // namespace quorvane::twips
