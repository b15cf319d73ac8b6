// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RandomSource.h"

#include <QList>

// Draws the given values in turn, cycling; remembers the last seed.
class ScriptedRandom final : public quorvane::RandomSource {
public:
    explicit ScriptedRandom(QList<float> values = {0.5f})
        : draws(std::move(values)) {}

    void reseed(double clockSeconds) override {
        lastSeed = clockSeconds;
        next_ = 0;
    }
    float next() override { return draws[next_++ % draws.size()]; }

    QList<float> draws;
    double lastSeed = -1.0;

private:
    qsizetype next_ = 0;
};
