// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Clock.h"

#include <QElapsedTimer>

namespace quorvane {

// The time of day at construction, carried on by a monotonic timer: never wraps at midnight and
// never jumps when the wall clock is set.
class SystemClock final : public Clock {
public:
    SystemClock();
    double now() const override;

private:
    double startSeconds_;
    QElapsedTimer sinceStart_;
};

} // namespace quorvane
