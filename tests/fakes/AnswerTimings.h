// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Procedure.h"
#include "tests/fakes/ScriptedDialogs.h"

#include <QTest>

#include <optional>

Q_DECLARE_METATYPE(ScriptedDialogs::Timing)

// The two ways a user's answer can come, as global rows (initTestCase_data): every test of the
// suite runs once with the boxes answered at once and once with them answered from the event
// loop, after the procedure has been suspended.
inline void addAnswerTimingRows() {
    QTest::addColumn<ScriptedDialogs::Timing>("timing");
    QTest::newRow("answered at once") << ScriptedDialogs::Timing::AtOnce;
    QTest::newRow("answered later") << ScriptedDialogs::Timing::Later;
}

inline ScriptedDialogs::Timing answerTiming() {
    QFETCH_GLOBAL(ScriptedDialogs::Timing, timing);
    return timing;
}

// Runs `procedure` to its end, answering its boxes from `dialogs`; gives its result.
template <typename T>
std::optional<T> resultOf(quorvane::Procedure<T> procedure, ScriptedDialogs& dialogs) {
    std::optional<T> result;
    quorvane::start(std::move(procedure), [&result](T value) { result = std::move(value); });
    dialogs.settle();
    return result;
}
