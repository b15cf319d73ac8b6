// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ApplicationSetUp.h"
#include "engine/SeededRandom.h"
#include "settings/QtSettingsStore.h"
#include "tests/fakes/PressLikeAPerson.h"
#include "tests/fakes/ScriptedDialogs.h"
#include "tests/fakes/SteppedClock.h"
#include "widgets/EntryList.h"
#include "windows/MessageBoxDialogs.h"
#include "windows/WindowManager.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The whole program, set up as a user's, with its real windows and settings store, the clock
// stepped by the test and the message boxes answered from a script, or real ones on screen. The
// settings live in a temporary folder of its own, or in a given one, as a restarted program finds
// its predecessor's.
class ProgramUnderTest {
public:
    enum class MessageBoxes { Scripted, OnScreen };

    explicit ProgramUnderTest(const QString& settingsFolder = {},
                              MessageBoxes boxes = MessageBoxes::Scripted)
        : settingsFolder_(settingsFolder.isEmpty() ? ownFolder_.path() : settingsFolder) {
        QLocale::setDefault(QLocale::c());
        // Tests click as soon as a window is shown; the test of that guard sets its own interval.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_);
        // Windows keeps the store in the registry, which no folder redirects: a program that is
        // not a restart starts from an empty store there too. (The windows preset runs the tests
        // in a Wine prefix of their own.)
        if (settingsFolder.isEmpty())
            QSettings(QSettings::NativeFormat, QSettings::UserScope, "Quorvane", "Quorvane")
                .clear();
        quorvane::UserDialogs& shownDialogs = boxes == MessageBoxes::OnScreen
                                                  ? static_cast<quorvane::UserDialogs&>(realBoxes_)
                                                  : dialogs;
        windows = std::make_unique<quorvane::WindowManager>(settings, shownDialogs, clock, random);
        ended = std::make_unique<QSignalSpy>(windows.get(), &quorvane::WindowManager::programEnded);
    }

    const QString& settingsFolder() const { return settingsFolder_; }
    quorvane::TestEngine& engine() { return windows->engine(); }
    quorvane::GlobalRecord& record() { return engine().record(); }

    // Starts the program and lets the splash hand over at once.
    void startToMainWindow() {
        windows->start();
        emit windows->splashWindow()->timeUp();
    }

    template <typename Widget = QWidget> Widget* control(QWidget* window, const QString& name) {
        auto* widget = window->findChild<Widget*>(name);
        if (widget == nullptr)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    void click(QWidget* window, const QString& buttonName) {
        pressLikeAPerson(control<QPushButton>(window, buttonName));
    }

    quorvane::TestWindow* testWindow() { return windows->testWindow(); }
    QLineEdit* input() { return control<QLineEdit>(testWindow(), "txtInput"); }
    QStringList sourceList() { return listEntries("lstSource"); }
    QStringList outputList() { return listEntries("lstOutput"); }

    // Types the text into the input box as keys and presses Enter.
    void enterNumber(const QString& text) {
        QTest::keyClicks(input(), text);
        QTest::keyClick(input(), Qt::Key_Return);
    }

    QString figure(const QString& boxName) {
        return control<QLineEdit>(windows->resultsWindow(), boxName)->text();
    }

private:
    quorvane::ApplicationSetUp setUp_;
    QTemporaryDir ownFolder_;
    QString settingsFolder_;
    quorvane::MessageBoxDialogs realBoxes_;

public:
    quorvane::QtSettingsStore settings;
    ScriptedDialogs dialogs;
    SteppedClock clock{30000.0};
    quorvane::SeededRandom random;
    std::unique_ptr<quorvane::WindowManager> windows;
    std::unique_ptr<QSignalSpy> ended;

private:
    QStringList listEntries(const QString& name) {
        const auto* list = control<quorvane::EntryList>(testWindow(), name);
        QStringList entries;
        for (qsizetype row = 0; row < list->count(); ++row)
            entries.append(list->at(row));
        return entries;
    }
};
