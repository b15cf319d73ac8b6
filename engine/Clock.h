// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// Seconds since midnight of the day the program started, with a fraction. It runs on past
// 86,400 instead of wrapping, so a test across midnight ends and reports the right time, and it
// stays small enough that a single-precision "now + 60" is exact to well under a second.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

} // namespace quorvane
