// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Clock.h"

// A clock the test sets by hand; it can also move on by a fixed step at every reading, as a real
// clock moves between the readings of one start.
class SteppedClock final : public quorvane::Clock {
public:
    explicit SteppedClock(double start = 0.0)
        : seconds(start) {}

    double now() const override {
        const double reading = seconds;
        seconds += advancePerReading;
        return reading;
    }

    mutable double seconds;
    double advancePerReading = 0.0;
};
