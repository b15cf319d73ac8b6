// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SeededRandom.h"

#include <cstring>

namespace quorvane {

void SeededRandom::reseed(double clockSeconds) {
    // Every bit of the clock reading counts, fraction included, so two tests a moment apart differ.
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof clockSeconds);
    std::memcpy(&bits, &clockSeconds, sizeof bits);
    generator_.seed(static_cast<quint32>(bits ^ (bits >> 32)));
}

float SeededRandom::next() {
    // 24 random bits scaled by 2^-24: every value a float holds exactly, the largest 1 - 2^-24.
    constexpr float scale = 1.0f / 16777216.0f;
    return static_cast<float>(generator_.generate() >> 8) * scale;
}

} // namespace quorvane
