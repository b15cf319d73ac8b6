// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ResultsFigures.h"

#include "engine/NumberText.h"
#include "engine/RuntimeError.h"

namespace quorvane {
namespace {

// Works out the rates, accuracies and caption of the results window as text, refusing a zero
// divisor before it can yield an infinity or NaN.
constexpr QStringView figurePattern = u"###0.00";

} // namespace

QString perMinuteFigure(std::int16_t count, std::int32_t elapsedSeconds) {
    if (elapsedSeconds == 0)
        raise(ErrorNumber::DivisionByZero);
    // 200 strokes in 180 seconds are 200 / 3, shown as "66.67".
    const double minutes = elapsedSeconds / 60.0;
    return numbers::formatPattern(count / minutes, figurePattern);
}

QString accuracyFigure(std::int16_t errors, std::int16_t count) {
    if (count == 0)
        raise(ErrorNumber::DivisionByZero);
    // 3 errors in 12 give (1 - 0.25) x 100, shown as "75.00".
    const float accuracy = (1.0f - static_cast<float>(errors) / static_cast<float>(count)) * 100.0f;
    return numbers::formatPattern(accuracy, figurePattern);
}

QString resultsCaption(std::int32_t elapsedSeconds) {
    return QStringLiteral("Results for ") + numbers::plainText(elapsedSeconds) +
           QStringLiteral(" Second Test");
}

} // namespace quorvane
