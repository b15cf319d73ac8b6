// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"
#include "engine/RuntimeError.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Invariant.h"
#include "fuzz/ReferenceNumbers.h"
#include "tests/fakes/RaisedError.h"

#include <cmath>
#include <limits>

// The strict reads of a whole text as a 16-bit or 32-bit integer and as a single: each either
// raises NotANumber exactly when the text is not a number, raises Overflow exactly when the value
// does not fit, or returns the text's value (rounded, for the integers, halves away from zero).

using namespace fuzz;
using namespace quorvane;

namespace {

constexpr int notANumber = static_cast<int>(ErrorNumber::NotANumber);
constexpr int overflow = static_cast<int>(ErrorNumber::Overflow);

// Rounds halves away from zero without the engine's helper; the part after the point is exact.
double roundedHalfAway(double value) {
    const double whole = std::trunc(value);
    const double fraction = value - whole;
    if (fraction >= 0.5)
        return whole + 1.0;
    if (fraction <= -0.5)
        return whole - 1.0;
    return whole;
}

template <typename Int> void checkIntegerRead(const QString& text, Int (*read)(QStringView)) {
    Int value = 0;
    const int error = errorRaisedBy([&] { value = read(text); });
    if (!reference::isNumber(text)) {
        require(error == notANumber, "an integer read of a non-number raises NotANumber");
        return;
    }
    const double expected = roundedHalfAway(reference::valueOf(text));
    const bool fits = expected >= double(std::numeric_limits<Int>::min()) &&
                      expected <= double(std::numeric_limits<Int>::max());
    if (fits)
        require(error == 0 && double(value) == expected, "an integer read rounds the value");
    else
        require(error == overflow, "an integer read out of range raises Overflow");
}

void checkSingleRead(const QString& text) {
    float value = 0.0f;
    const int error = errorRaisedBy([&] { value = numbers::toSingle(text); });
    if (!reference::isNumber(text)) {
        require(error == notANumber, "a single read of a non-number raises NotANumber");
        return;
    }
    // Doubles beyond a single's range convert to infinity under IEEE 754.
    const auto expected = static_cast<float>(reference::valueOf(text));
    if (std::isinf(expected))
        require(error == overflow, "a single read beyond a single raises Overflow");
    else
        require(error == 0 && value == expected, "a single read keeps the value");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = textOf(data, size);
    checkIntegerRead<std::int16_t>(text, numbers::toInt16);
    checkIntegerRead<std::int32_t>(text, numbers::toInt32);
    checkSingleRead(text);
    return 0;
}
