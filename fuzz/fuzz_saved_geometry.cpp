// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"
#include "engine/RuntimeError.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Invariant.h"
#include "placement/SavedCoordinate.h"
#include "tests/fakes/RaisedError.h"

#include <cmath>
#include <cstdlib>

// A saved window coordinate as the test window takes it: the settings text read as a single,
// then turned into pixels only when reasonable. The read raises nothing but NotANumber or
// Overflow; a reasonable coordinate lands within half a pixel of the saved twips and within any
// size a window can have, so the window's own pixel arithmetic cannot overflow; anything beyond
// that size is refused.

using namespace fuzz;
using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    float coordinate = 0.0f;
    const int error = errorRaisedBy([&] { coordinate = numbers::toSingle(textOf(data, size)); });
    require(error == 0 || error == static_cast<int>(ErrorNumber::NotANumber) ||
                error == static_cast<int>(ErrorNumber::Overflow),
            "a saved coordinate raises only NotANumber or Overflow");
    if (error != 0)
        return 0;
    require(std::isfinite(coordinate), "a saved coordinate that reads is finite");
    const std::optional<int> pixels = twips::reasonablePixels(coordinate);
    const double largestTwips = double(QWIDGETSIZE_MAX) * twips::perPixel;
    require(pixels.has_value() == (std::fabs(coordinate) <= largestTwips),
            "a coordinate is refused exactly when beyond any window size");
    if (!pixels)
        return 0;
    require(std::abs(*pixels) <= QWIDGETSIZE_MAX, "pixels within any window size");
    require(std::fabs(double(*pixels) * twips::perPixel - double(coordinate)) <=
                twips::perPixel / 2.0,
            "pixels within half a pixel of the saved twips");
    return 0;
}
