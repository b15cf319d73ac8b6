// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RuntimeError.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace quorvane {

// Integer arithmetic of the global record: 16-bit and 32-bit signed values whose results are
// checked, so that an out-of-range result raises Overflow instead of wrapping.

template <typename Int> Int narrowChecked(std::int64_t value) {
    if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max())
        raise(ErrorNumber::Overflow);
    return static_cast<Int>(value);
}

template <typename Int> Int addChecked(Int a, Int b) {
    return narrowChecked<Int>(std::int64_t{a} + std::int64_t{b});
}

template <typename Int> Int subtractChecked(Int a, Int b) {
    return narrowChecked<Int>(std::int64_t{a} - std::int64_t{b});
}

// Rounds to the nearest whole number, exact halves away from zero (2.5 -> 3, -2.5 -> -3), the
// one rule for halves used everywhere in the program; out of range or not finite raises Overflow.
template <typename Int> Int roundChecked(double value) {
    const double rounded = std::round(value);
    if (!(rounded >= double(std::numeric_limits<Int>::min()) &&
          rounded <= double(std::numeric_limits<Int>::max())))
        raise(ErrorNumber::Overflow);
    return static_cast<Int>(rounded);
}

} // namespace quorvane
