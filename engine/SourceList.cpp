// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SourceList.h"

#include "engine/CheckedInteger.h"
#include "engine/GlobalRecord.h"
#include "engine/NumberText.h"
#include "engine/RandomSource.h"

#include <array>
#include <cmath>

namespace quorvane {
namespace {

constexpr std::int16_t maximumDecimals = 4;

// The pattern for 1 to 4 decimals.
QStringView patternForDecimals(std::int16_t decimals) {
    static constexpr std::array<QStringView, maximumDecimals> patterns = {
        u"######0.0", u"######0.00", u"######0.000", u"######0.0000"};
    return patterns[static_cast<std::size_t>(decimals - 1)];
}

} // namespace

QStringList generateSourceNumbers(const GlobalRecord& record, RandomSource& random,
                                  double clockSeconds) {
    random.reseed(clockSeconds);
    // A reversed range gives a negative width and numbers between MaxNum + 1 and MinNum.
    const double width =
        narrowChecked<std::int32_t>(std::int64_t{record.MaxNum} - std::int64_t{record.MinNum} + 1);
    // The Decimals menu offers 0 to 4 only; any other count has no pattern and gives no numbers.
    if (record.SourceNum < 0 || record.Decimals < 0 || record.Decimals > maximumDecimals)
        return {};

    QStringList numbers;
    numbers.reserve(record.SourceNum + 1);
    for (int i = 0; i <= record.SourceNum; ++i) {
        const double value = width * static_cast<double>(random.next()) + record.MinNum;
        numbers.append(record.Decimals == 0
                           ? numbers::plainText(std::floor(value))
                           : numbers::formatPattern(value, patternForDecimals(record.Decimals)));
    }
    return numbers;
}

} // namespace quorvane
