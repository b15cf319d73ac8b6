// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace quorvane {

// The program's title, also the name its settings are stored under.
inline QString productName() {
    return QStringLiteral("Quorvane");
}

// The program-wide variables every window reads and writes. Zeroed at start; the splash gives
// the first four their start-up values.
struct GlobalRecord {
    QString AppName;
    QString Version;
    std::int16_t FontSize = 0;
    std::int16_t Decimals = 0;
    std::int32_t MinNum = 0;
    std::int32_t MaxNum = 0;
    std::int16_t SourceNum = 0;
    std::int32_t StartTime = 0;
    std::int32_t EndTime = 0;
    std::int16_t KeyCount = 0;
    std::int16_t KeyErrors = 0;
    std::int16_t NumCount = 0;
    std::int16_t NumErrors = 0;
};

inline void initialiseGlobals(GlobalRecord& record) {
    record.AppName = productName();
    record.Version = QStringLiteral("1.1");
    record.FontSize = 10;
    record.Decimals = 0;
}

} // namespace quorvane
