// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The entry point libFuzzer calls with each input; the corpus replayer calls it too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

// Inputs are UTF-8 text, as a settings file or a pasted entry would be; malformed sequences read
// as U+FFFD, as they do everywhere the program takes text from outside.
inline QString textOf(const std::uint8_t* data, std::size_t size) {
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

} // namespace fuzz
