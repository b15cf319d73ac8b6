// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <cmath>

namespace quorvane {

// Whether a length or place in device pixels falls on a whole pixel.
inline bool isWhole(qreal value) {
    return std::abs(value - std::round(value)) < 1e-6;
}

// The device pixels Qt lets a control paint, given its exact place in device pixels: those between
// its rounded edges.
inline QRect ownedPixels(const QRectF& exact) {
    return QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
                 QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
}

} // namespace quorvane
