// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quorvane {

// The key handler's verdict on a key: whether it reaches the input box.
enum class KeyVerdict { LetThrough, Cancel };

} // namespace quorvane

// The character codes that the key handler and the input box both know by name.
namespace quorvane::key {

inline constexpr std::int16_t Backspace = 8;
inline constexpr std::int16_t Enter = 13;
inline constexpr std::int16_t MinusSign = 45;
inline constexpr std::int16_t FullStop = 46;

} // namespace quorvane::key
