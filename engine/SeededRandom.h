// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RandomSource.h"

#include <QRandomGenerator>

namespace quorvane {

// Draws from Qt's seedable generator; the same clock reading in reseed repeats the same sequence.
class SeededRandom final : public RandomSource {
public:
    void reseed(double clockSeconds) override;
    float next() override;

private:
    QRandomGenerator generator_;
};

} // namespace quorvane
