// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// Uniform single-precision draws r with 0 <= r < 1, strictly below 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed(double clockSeconds) = 0;
    virtual float next() = 0;
};

} // namespace quorvane
