// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/WindowManager.h"

#include "engine/UserDialogs.h"
#include "placement/OnScreen.h"
#include "windows/ProgramIcon.h"

#include <QApplication>
#include <QKeyEvent>

namespace quorvane {
namespace {

// Hides the window at once and destroys it once the event that asked for it is over.
template <typename Window> void unload(QPointer<Window>& window) {
    // Callers need not check first: endProgram unloads whatever happens to be loaded, and a null
    // pointer simply ends here.
    if (window.isNull())
        return;
    window->hide();
    window->deleteLater();
    // Clearing the pointer now, not when the deferred deletion runs, makes the window count as
    // unloaded at once. A loadMainWindow call later in the same event therefore builds a new
    // window instead of returning the hidden one.
    window.clear();
}

} // namespace

// The engine receives *this while the manager is still being built. The window pointers are
// declared after engine_ and do not exist yet, so the engine's constructor must not call back into
// ProgramWindows.
WindowManager::WindowManager(SettingsStore& settings, UserDialogs& dialogs, const Clock& clock,
                             RandomSource& random)
    : dialogs_(dialogs)
    , engine_(*this, settings, dialogs, clock, random)
    , helpFolders_(defaultHelpFolders()) {
    qApp->installEventFilter(this);
}

WindowManager::~WindowManager() {
    // The filter goes first, so that events sent while the windows are destroyed no longer reach
    // this half-dismantled object. The windows are then deleted directly, in the body, while
    // engine_ is still alive; deleting a null pointer does nothing.
    qApp->removeEventFilter(this);
    delete splash_;
    delete main_;
    delete test_;
    delete results_;
    delete about_;
    delete help_;
    if (busyPointer_)
        QApplication::restoreOverrideCursor();
}

void WindowManager::start() {
    initialiseGlobals(engine_.record());
    splash_ = new SplashWindow;
    connect(splash_, &SplashWindow::timeUp, this, &WindowManager::openMainWindowFromSplash);
    // Every window is shown in its normal state, at the place and size it is given: a web page
    // would otherwise fill itself with each window that is not a dialog.
    splash_->showNormal();
}

void WindowManager::openMainWindowFromSplash() {
    // Only now, with the splash painted: a window system asks for every size of the program's
    // icon as soon as a window is created under it.
    QApplication::setWindowIcon(programIcon());
    MainWindow& main = loadMainWindow();
    unload(splash_);
    main.show();
}

bool WindowManager::mayChangeWindowsFrom(const QWidget* window) const {
    // The visibility test also refuses a second signal from a window that unload has hidden but
    // not yet destroyed.
    return !engine_.isRunningProcedure() && window->isVisible();
}

template <typename Window, typename Signal, typename Action>
void WindowManager::connectWindowAction(Window* window, Signal signal, Action action) {
    // The connection dies with the window, so `window` is alive whenever the action runs.
    connect(window, signal, this, [this, window, action] {
        if (mayChangeWindowsFrom(window))
            action();
    });
}

MainWindow& WindowManager::loadMainWindow() {
    if (main_.isNull()) {
        main_ = new MainWindow;
        // Font size and decimals load or unload nothing here, so they skip the check in
        // connectWindowAction and reach the engine even while a procedure runs.
        connect(main_, &MainWindow::fontSizeChosen, this,
                [this](std::int16_t points) { engine_.chooseFontSize(points); });
        connect(main_, &MainWindow::decimalsChosen, this,
                [this](std::int16_t decimals) { engine_.chooseDecimals(decimals); });
        connectWindowAction(main_.data(), &MainWindow::oneMinuteTestRequested,
                            [this] { engine_.startOneMinuteTest(); });
        connectWindowAction(main_.data(), &MainWindow::threeMinuteTestRequested,
                            [this] { engine_.startThreeMinuteTest(); });
        connectWindowAction(main_.data(), &MainWindow::practiceRequested,
                            [this] { engine_.startPractice(); });
        connectWindowAction(main_.data(), &MainWindow::exitRequested, [this] { endProgram(); });
        connectWindowAction(main_.data(), &MainWindow::aboutRequested, [this] { showAboutBox(); });
    }
    return *main_;
}

MainWindowOperations& WindowManager::mainWindow() {
    return loadMainWindow();
}

TestWindowOperations& WindowManager::loadTestWindow() {
    unload(test_);
    test_ = new TestWindow(engine_.lists());
    test_->setKeyHandler([this](std::int16_t code, KeypadLineEdit::VerdictHandler decided) {
        engine_.keyPress(code, std::move(decided));
    });
    connect(test_, &TestWindow::resultsRequested, this, [this] { engine_.endByResultsButton(); });
    connect(test_, &TestWindow::pollDue, this, [this] { engine_.pollTick(); });
    connect(test_, &TestWindow::outputListClicked, this, [this] { engine_.clearOutputList(); });
    return *test_;
}

void WindowManager::unloadTestWindow() {
    // The window outlives this call until its deferred deletion, still connected to pollDue.
    // Stopping the poll keeps a late tick from reaching the engine.
    if (!test_.isNull())
        test_->setPollEnabled(false);
    unload(test_);
}

ResultsWindowOperations& WindowManager::showResultsWindow() {
    unload(results_);
    results_ = new ResultsWindow;
    connectWindowAction(results_.data(), &ResultsWindow::resetRequested,
                        [this] { resetFromResults(); });
    connectWindowAction(results_.data(), &ResultsWindow::exitRequested, [this] { endProgram(); });
    results_->showNormal();
    return *results_;
}

void WindowManager::setMousePointer(MousePointer pointer) {
    const bool busy = pointer == MousePointer::Busy;
    // Override cursors form a stack shared by the whole application. Acting only on a change keeps
    // this class to one entry: Busy, Busy, then another value pushes once and pops once.
    if (busy == busyPointer_)
        return;
    busyPointer_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WindowManager::showAboutBox() {
    unload(main_);
    about_ = new AboutBox(engine_.record().Version);
    connectWindowAction(about_.data(), &AboutBox::okClicked, [this] { closeAboutBox(); });
    about_->showNormal();
}

void WindowManager::closeAboutBox() {
    // showAboutBox has unloaded the main window, so this builds a new one, and shows it before the
    // box disappears.
    loadMainWindow().show();
    unload(about_);
}

void WindowManager::resetFromResults() {
    unload(results_);
    loadMainWindow().show();
}

void WindowManager::showHelp() {
    const QString helpFile = findHelpFile(helpFolders_);
    if (helpFile.isEmpty()) {
        dialogs_.tell(QStringLiteral("The help file Quorvane.hlp could not be found. "
                                     "Reinstalling Quorvane puts it back."),
                      productName(), {});
        return;
    }
    if (help_.isNull())
        help_ = new HelpViewer;
    help_->open(helpFile);
}

void WindowManager::endProgram() {
    unload(splash_);
    unload(main_);
    unloadTestWindow();
    unload(results_);
    unload(about_);
    unload(help_);
    emit programEnded();
}

bool WindowManager::isProgramWindow(const QObject* object) const {
    // The help viewer is left out, so it is neither moved on screen nor given to the click guard.
    return object != nullptr && (object == splash_ || object == main_ || object == test_ ||
                                 object == results_ || object == about_);
}

bool WindowManager::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (typedAhead_.take(watched, event))
            return true;
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
            showHelp();
            return true;
        }
        break;
    case QEvent::Show:
        if (isProgramWindow(watched)) {
            auto* window = static_cast<QWidget*>(watched);
            keepOnScreen(window);
            clickGuard_.windowShown(window);
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType() && clickGuard_.isTooSoon(static_cast<QWidget*>(watched)))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvane
