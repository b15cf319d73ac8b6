// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/RuntimeError.h"

// The number of the run-time error that `operation` raised, or 0 when it raised none.
template <typename Operation> int errorRaisedBy(Operation&& operation) {
    try {
        operation();
    } catch (const quorvane::RuntimeError& error) {
        return error.number();
    }
    return 0;
}
