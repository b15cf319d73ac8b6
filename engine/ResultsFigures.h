// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace quorvane {

// The figures of the results window, each as the text of its box. A figure that divides by zero
// raises DivisionByZero, so the error prompt can offer to try again or leave the box empty.

// count / (elapsedSeconds / 60) in double precision, as "###0.00".
QString perMinuteFigure(std::int16_t count, std::int32_t elapsedSeconds);

// (1 - errors / count) x 100 in single precision, as "###0.00"; negative when errors > count.
QString accuracyFigure(std::int16_t errors, std::int16_t count);

// "Results for 60 Second Test".
QString resultsCaption(std::int32_t elapsedSeconds);

} // namespace quorvane
