// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ProgramWindows.h"
#include "engine/TestEngine.h"
#include "widgets/FreshWindowClickGuard.h"
#include "widgets/TypedAheadKeys.h"
#include "windows/AboutBox.h"
#include "windows/HelpViewer.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"
#include "windows/SplashWindow.h"
#include "windows/TestWindow.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace quorvane {

// Creates, shows and destroys the five windows and the help viewer, holds the engine, and wires
// the windows' events to it. Windows change, the program keeps running: it ends only through an
// Exit command or the main window's close box, by emitting programEnded.
class WindowManager final : public QObject, public ProgramWindows {
    Q_OBJECT

public:
    WindowManager(SettingsStore& settings, UserDialogs& dialogs, const Clock& clock,
                  RandomSource& random);
    ~WindowManager() override;

    // Gives the global record its start-up values and shows the splash.
    void start();

    TestEngine& engine() { return engine_; }
    void setHelpFolders(const QStringList& folders) { helpFolders_ = folders; }

    // The windows now loaded, or null.
    SplashWindow* splashWindow() const { return splash_; }
    MainWindow* mainWindowWidget() const { return main_; }
    TestWindow* testWindow() const { return test_; }
    ResultsWindow* resultsWindow() const { return results_; }
    AboutBox* aboutBox() const { return about_; }
    HelpViewer* helpViewer() const { return help_; }

    MainWindowOperations& mainWindow() override;
    TestWindowOperations& loadTestWindow() override;
    void unloadTestWindow() override;
    ResultsWindowOperations& showResultsWindow() override;
    void setMousePointer(MousePointer pointer) override;

signals:
    void programEnded();

protected:
    // F1 in any window opens the help file; a key typed ahead of a window goes to it; a window
    // just shown is kept on screen and ignores a double click's second press.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether an action of `window` that loads or unloads windows may run now: only from a window
    // on screen, and never while a guarded procedure, waiting in a prompt, still uses its windows.
    // An action refused is dropped, as a click outside a modal prompt is.
    bool mayChangeWindowsFrom(const QWidget* window) const;
    // Runs `action` on `signal` of `window` when windows may change.
    template <typename Window, typename Signal, typename Action>
    void connectWindowAction(Window* window, Signal signal, Action action);

    MainWindow& loadMainWindow();
    void openMainWindowFromSplash();
    void showAboutBox();
    void closeAboutBox();
    void resetFromResults();
    void showHelp();
    void endProgram();
    bool isProgramWindow(const QObject* object) const;

    UserDialogs& dialogs_;
    TestEngine engine_;
    QStringList helpFolders_;
    bool busyPointer_ = false;
    FreshWindowClickGuard clickGuard_;
    TypedAheadKeys typedAhead_;

    QPointer<SplashWindow> splash_;
    QPointer<MainWindow> main_;
    QPointer<TestWindow> test_;
    QPointer<ResultsWindow> results_;
    QPointer<AboutBox> about_;
    QPointer<HelpViewer> help_;
};

} // namespace quorvane
