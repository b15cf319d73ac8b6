// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SystemClock.h"

#include <QTime>

namespace quorvane {

// Adds monotonic elapsed time to one time-of-day reading, so a clock made at 86399 reads 86409 ten
// seconds later.
SystemClock::SystemClock()
    : startSeconds_(QTime::currentTime().msecsSinceStartOfDay() / 1000.0) {
    sinceStart_.start();
}

double SystemClock::now() const {
    return startSeconds_ + static_cast<double>(sinceStart_.nsecsElapsed()) / 1e9;
}

} // namespace quorvane
