// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/NumberText.h"
#include "engine/RuntimeError.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Invariant.h"
#include "fuzz/ReferenceNumbers.h"
#include "tests/fakes/RaisedError.h"

#include <cmath>

// The value of the leading part of any text: the value of the longest leading number, 0 when
// there is none, and Overflow (never another error) when that number is too large for a double.

using namespace fuzz;
using namespace quorvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = textOf(data, size);
    double value = 0.0;
    const int error = errorRaisedBy([&] { value = numbers::leadingValue(text); });
    const QString number = reference::leadingNumber(text);
    const double expected = number.isEmpty() ? 0.0 : reference::valueOf(number);
    if (std::isinf(expected))
        require(error == static_cast<int>(ErrorNumber::Overflow),
                "a leading number too large for a double raises Overflow");
    else
        require(error == 0 && value == expected, "the value is that of the leading number");
    return 0;
}
