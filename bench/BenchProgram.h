// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ApplicationSetUp.h"
#include "engine/SeededRandom.h"
#include "engine/SourceList.h"
#include "tests/fakes/MemorySettings.h"
#include "tests/fakes/ScriptedDialogs.h"
#include "tests/fakes/SteppedClock.h"
#include "windows/WindowManager.h"

#include <QCoreApplication>
#include <QLineEdit>

// The program's own windows and engine, set up as a user's, with settings in memory and the clock
// held still, so a benchmark times exactly what a user's test runs.
class BenchProgram {
public:
    BenchProgram()
        : windows_(settings_, dialogs_, clock_, random_) {
        windows_.start();
        emit windows_.splashWindow()->timeUp();
        // Outside an event loop the closed splash is never deleted, and its own timer would open
        // the main window again a moment later, taking the focus from the test window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Starts an untimed practice whose source list holds `entries` numbers. The count box takes
    // four characters; the benchmark goes past that, to the largest list a test can have.
    quorvane::TestWindow& startPractice(int entries) {
        auto* count =
            windows_.mainWindowWidget()->findChild<QLineEdit*>(QStringLiteral("txtSourceNum"));
        count->setMaxLength(5);
        count->setText(QString::number(entries - 1));
        windows_.engine().startPractice();
        return *windows_.testWindow();
    }
    void endTest() { windows_.engine().endByResultsButton(); }

    quorvane::TestEngine& engine() { return windows_.engine(); }
    quorvane::GlobalRecord& record() { return engine().record(); }
    // A source list as a test of `entries` numbers on the default range would get.
    QStringList generateNumbers(int entries) {
        quorvane::GlobalRecord numbers = record();
        numbers.MaxNum = 10000;
        numbers.SourceNum = static_cast<std::int16_t>(entries - 1);
        return quorvane::generateSourceNumbers(numbers, random_, 1234.5);
    }
    quorvane::TestWindow& testWindow() { return *windows_.testWindow(); }
    QLineEdit* input() { return testWindow().findChild<QLineEdit*>(QStringLiteral("txtInput")); }
    quorvane::TestLists& lists() { return engine().lists(); }

private:
    quorvane::ApplicationSetUp setUp_;
    MemorySettings settings_;
    ScriptedDialogs dialogs_;
    SteppedClock clock_{1000.0};
    quorvane::SeededRandom random_;
    quorvane::WindowManager windows_;
};
