// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The value below which `fraction` of the samples fall (nearest rank).
inline double percentile(std::vector<double> samples, double fraction) {
    if (samples.empty())
        return 0.0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
    return samples[rank];
}

inline double median(const std::vector<double>& samples) {
    return percentile(samples, 0.5);
}
