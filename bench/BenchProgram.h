#pragma once

#include "WindowManager.h"
#include "fakes/MemorySettings.h"
#include "fakes/ScriptedDialogs.h"
#include "fakes/SteppedClock.h"

#include "SeededRandom.h"

#include <QLineEdit>
#include <QListView>
#include <QStringListModel>

// The program's own windows and engine, with settings in memory and the clock held still, so a
// benchmark times exactly what a user's test runs.
class BenchProgram {
public:
    BenchProgram()
        : windows_(settings_, dialogs_, clock_, random_) {
        windows_.start();
        emit windows_.splashWindow()->timeUp();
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

    quorvane::GlobalRecord& record() { return windows_.engine().record(); }
    quorvane::TestWindow& testWindow() { return *windows_.testWindow(); }
    QLineEdit* input() { return testWindow().findChild<QLineEdit*>(QStringLiteral("txtInput")); }
    QListView* list(const QString& name) { return testWindow().findChild<QListView*>(name); }
    QStringList sourceEntries() {
        return static_cast<QStringListModel*>(list(QStringLiteral("lstSource"))->model())
            ->stringList();
    }

private:
    MemorySettings settings_;
    ScriptedDialogs dialogs_;
    SteppedClock clock_{1000.0};
    quorvane::SeededRandom random_;
    quorvane::WindowManager windows_;
};
