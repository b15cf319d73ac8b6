// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fakes/ProgramUnderTest.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

using namespace quorvane;
using Answer = UserDialogs::Answer;

namespace {

const QString notANumber = QStringLiteral("Error number 13 unknown. Try again?");
const QString overflow = QStringLiteral("Error number 6 unknown. Try again?");
const QString divisionByZero = QStringLiteral("Error number 11 unknown. Try again?");

// The guarded procedure that is waiting in a prompt.
enum class Waiting { InStartTest, InKeyHandler, InShowResults };
// The window whose control is used while the prompt waits.
enum class Window { Main, Test, Results };
// Where a bad value is found.
enum class BadInput {
    Field,
    WidestRange,
    SavedEntry,
    SavedLeftOnly,
    SavedSizes,
    InvalidSettingsFile,
    UnwritableSettingsFolder
};

} // namespace

Q_DECLARE_METATYPE(Waiting)
Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(BadInput)

// Bad values typed into the main window or found in the settings store: the user sees the error
// prompt (Yes, then No, for every step that fails) and the program goes on working.
class TestRobustness : public QObject {
    Q_OBJECT

private slots:
    void init() { program_ = std::make_unique<ProgramUnderTest>(); }
    void cleanup() { program_.reset(); }

    void badInputThenAWorkingTest_data() {
        QTest::addColumn<BadInput>("where");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<int>("failingSteps");
        const auto row = [](const char* title, BadInput where, const char* name,
                            const QString& value, const QString& prompt, int failingSteps) {
            QTest::newRow(title) << where << QString::fromLatin1(name) << value << prompt
                                 << failingSteps;
        };
        using B = BadInput;
        row("letters", B::Field, "txtMin", "abc", notANumber, 1);
        row("empty", B::Field, "txtMax", "", notANumber, 1);
        row("spaces", B::Field, "txtSourceNum", "   ", notANumber, 1);
        row("exponent", B::Field, "txtMax", "1e9", "", 0);
        row("eleven digits", B::Field, "txtMax", "99999999999", overflow, 1);
        row("minus zero", B::Field, "txtMin", "-0", "", 0);
        row("hexadecimal", B::Field, "txtMin", "0x10", notANumber, 1);
        row("non-ASCII digits", B::Field, "txtMax", QString::fromUtf8("\u0661\u0662"), notANumber,
            1);
        row("count beyond 16 bits", B::Field, "txtSourceNum", "1e5", overflow, 1);
        row("width beyond 32 bits", B::WidestRange, "", "", overflow, 1);
        row("left without the rest", B::SavedLeftOnly, "left", "120", notANumber, 3);
        row("setting letters", B::SavedEntry, "top", "abc", notANumber, 1);
        row("setting nan", B::SavedEntry, "left", "nan", notANumber, 1);
        row("setting inf", B::SavedEntry, "width", "inf", notANumber, 1);
        row("setting beyond a single", B::SavedEntry, "height", "1e39", overflow, 1);
        row("setting huge", B::SavedEntry, "left", "1e30", "", 0);
        row("negative sizes", B::SavedSizes, "", "-4000", "", 0);
        row("settings file not valid", B::InvalidSettingsFile, "", "", "", 0);
        row("settings folder not writable", B::UnwritableSettingsFolder, "", "", "", 0);
    }
    void badInputThenAWorkingTest() {
        QFETCH(BadInput, where);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, prompt);
        QFETCH(int, failingSteps);
#ifdef Q_OS_WIN
        if (where == BadInput::InvalidSettingsFile || where == BadInput::UnwritableSettingsFolder)
            QSKIP("Windows keeps the settings in the registry, not in a file");
#endif
        ProgramUnderTest& p = *program_;
        prepare(where, name, value);
        for (int step = 0; step < failingSteps; ++step)
            p.dialogs.answers << Answer::Yes << Answer::No;
        p.click(p.windows->mainWindowWidget(), "cmdOne");

        QCOMPARE(p.dialogs.questions.size(), 2 * failingSteps);
        if (failingSteps > 0)
            QCOMPARE(p.dialogs.questions.first().text, prompt);
        QVERIFY(p.testWindow()->isVisible());
        QVERIFY(p.testWindow()->frameGeometry().intersects(QRect(0, 0, 800, 600)));
        QVERIFY(QApplication::overrideCursor() == nullptr);
        stillWorks();
    }

    // The event loop goes on while a prompt waits for its answer, and delivers the poll's ticks:
    // one arriving while a prompt is open must neither end the test halfway nor end it twice, in
    // the first test (no deadline yet) or a later one (the last test's deadline, long past).
    void pollTickWhileAPromptIsOpen_data() {
        QTest::addColumn<Waiting>("waiting");
        QTest::addColumn<bool>("laterTest");
        QTest::newRow("start, first test") << Waiting::InStartTest << false;
        QTest::newRow("start, later test") << Waiting::InStartTest << true;
        QTest::newRow("key press, first test") << Waiting::InKeyHandler << false;
        QTest::newRow("key press, later test") << Waiting::InKeyHandler << true;
        QTest::newRow("results, first test") << Waiting::InShowResults << false;
        QTest::newRow("results, later test") << Waiting::InShowResults << true;
    }
    void pollTickWhileAPromptIsOpen() {
        QFETCH(Waiting, waiting);
        QFETCH(bool, laterTest);
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        if (laterTest)
            runAShortTest();

        int ticksSeen = 0;
        p.dialogs.whileAsking = [&] {
            if (TestWindow* window = p.testWindow()) {
                QSignalSpy ticks(window->findChild<QTimer*>("tmrMain"), &QTimer::timeout);
                if (ticks.wait(3000))
                    ++ticksSeen;
            }
        };
        // The poll runs from the test window's load on: a saved coordinate that is not a number
        // brings up the prompt after it.
        if (waiting == Waiting::InStartTest)
            p.settings.save("Quorvane", "CFG", "left", "x");
        p.click(p.windows->mainWindowWidget(), "cmdOne");
        QVERIFY(p.testWindow() != nullptr);
        if (waiting == Waiting::InKeyHandler)
            p.record().NumCount = 32767;
        p.enterNumber("1");
        if (waiting != Waiting::InShowResults)
            p.clock.seconds += 30.0;
        const QPointer<TestWindow> window = p.testWindow();
        p.click(window, "cmdExit");

        QVERIFY(ticksSeen >= 1);
        QVERIFY(p.windows->resultsWindow() != nullptr);
        QTRY_VERIFY(window.isNull());
        const QPointer<ResultsWindow> results = p.windows->resultsWindow();
        QCoreApplication::processEvents();
        QCOMPARE(p.windows->resultsWindow(), results.data());
        QVERIFY(p.dialogs.messages.isEmpty());
    }

    // A modal prompt holds off the mouse and the keyboard, not an assistive tool, which can press
    // any button or menu item while it waits. An action that would load or unload a window is
    // dropped until the procedure is done, so nothing it uses is destroyed under it, and the user
    // is left where the procedure leads.
    void windowActionWhileAPromptIsOpen_data() {
        QTest::addColumn<Waiting>("waiting");
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("control");
        const auto row = [](const char* name, Waiting waiting, Window window, const char* control) {
            QTest::newRow(name) << waiting << window << QString::fromLatin1(control);
        };
        row("start: one minute", Waiting::InStartTest, Window::Main, "cmdOne");
        row("start: three minutes", Waiting::InStartTest, Window::Main, "cmdThree");
        row("start: practice", Waiting::InStartTest, Window::Main, "cmdPractice");
        row("start: exit button", Waiting::InStartTest, Window::Main, "cmdExit");
        row("start: file exit", Waiting::InStartTest, Window::Main, "mnuExit");
        row("start: about", Waiting::InStartTest, Window::Main, "mnuAbout");
        row("start: close box", Waiting::InStartTest, Window::Main, "");
        row("start: results", Waiting::InStartTest, Window::Test, "cmdExit");
        row("key: results", Waiting::InKeyHandler, Window::Test, "cmdExit");
        row("key: hidden one minute", Waiting::InKeyHandler, Window::Main, "cmdOne");
        row("key: hidden about", Waiting::InKeyHandler, Window::Main, "mnuAbout");
        row("key: hidden exit", Waiting::InKeyHandler, Window::Main, "cmdExit");
        row("show results: reset", Waiting::InShowResults, Window::Results, "cmdClose");
        row("show results: exit", Waiting::InShowResults, Window::Results, "cmdExit");
        row("show results: results", Waiting::InShowResults, Window::Test, "cmdExit");
        row("show results: hidden practice", Waiting::InShowResults, Window::Main, "cmdPractice");
        row("show results: hidden about", Waiting::InShowResults, Window::Main, "mnuAbout");
    }
    void windowActionWhileAPromptIsOpen() {
        QFETCH(Waiting, waiting);
        QFETCH(Window, window);
        QFETCH(QString, control);
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        int actionsTaken = 0;
        p.dialogs.whileAsking = [&] {
            if (QWidget* target = windowOf(window)) {
                useControl(target, control);
                ++actionsTaken;
            }
        };

        // In StartTest, two prompts: one with the main window on screen and no test window yet,
        // one with the main window hidden and the test window loaded.
        if (waiting == Waiting::InStartTest) {
            p.control<QLineEdit>(p.windows->mainWindowWidget(), "txtMin")->setText("abc");
            p.settings.save("Quorvane", "CFG", "left", "x");
        }
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QVERIFY(p.testWindow() != nullptr);
        if (waiting == Waiting::InKeyHandler)
            p.record().NumCount = 32767;
        p.enterNumber("1");
        QVERIFY(p.testWindow()->isVisible());
        if (waiting != Waiting::InShowResults)
            p.clock.seconds += 30.0;
        p.click(p.testWindow(), "cmdExit");

        QVERIFY(actionsTaken >= 1);
        QCOMPARE(p.ended->count(), 0);
        QTRY_VERIFY(p.testWindow() == nullptr);
        QVERIFY(p.windows->aboutBox() == nullptr);
        ResultsWindow* results = p.windows->resultsWindow();
        QVERIFY(results != nullptr && results->isVisible());
        QCOMPARE(p.figure("txtKeystrokes"), QStringLiteral("1"));
        QVERIFY(!p.windows->mainWindowWidget()->isVisible());
        p.click(results, "cmdClose");
        QTRY_VERIFY(p.windows->resultsWindow() == nullptr);
        QVERIFY(p.windows->mainWindowWidget()->isVisible());
    }

private:
    QWidget* windowOf(Window window) {
        switch (window) {
        case Window::Main:
            return program_->windows->mainWindowWidget();
        case Window::Test:
            return program_->testWindow();
        case Window::Results:
            return program_->windows->resultsWindow();
        }
        return nullptr;
    }

    // Presses a button or triggers a menu item the way an assistive tool does, past the modal
    // prompt; with no control named, closes the window through its control box. A tool's press
    // clicks the button a moment later, while the prompt is still up.
    static void useControl(QWidget* window, const QString& control) {
        if (control.isEmpty()) {
            window->close();
        } else if (auto* button = window->findChild<QPushButton*>(control)) {
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
                QAccessibleActionInterface::pressAction());
            QVERIFY(clicked.wait());
        } else if (auto* item = window->findChild<QAction*>(control)) {
            item->trigger();
        } else {
            QFAIL(qPrintable("no control named " + control));
        }
    }

    void prepare(BadInput where, const QString& name, const QString& value) {
        ProgramUnderTest& p = *program_;
        switch (where) {
        case BadInput::Field:
            p.startToMainWindow();
            p.control<QLineEdit>(p.windows->mainWindowWidget(), name)->setText(value);
            return;
        case BadInput::WidestRange:
            p.startToMainWindow();
            p.control<QLineEdit>(p.windows->mainWindowWidget(), "txtMin")->setText("-2147483648");
            p.control<QLineEdit>(p.windows->mainWindowWidget(), "txtMax")->setText("2147483647");
            return;
        case BadInput::SavedEntry:
            saveGeometry({{"left", "0"}, {"top", "0"}, {"height", "5000"}, {"width", "5000"}});
            p.settings.save("Quorvane", "CFG", name, value);
            break;
        case BadInput::SavedLeftOnly:
            p.settings.save("Quorvane", "CFG", name, value);
            break;
        case BadInput::SavedSizes:
            saveGeometry({{"left", "0"}, {"top", "0"}, {"height", value}, {"width", value}});
            break;
        case BadInput::InvalidSettingsFile:
            writeInvalidSettingsFile();
            break;
        case BadInput::UnwritableSettingsFolder:
            blockSettingsFolder();
            break;
        }
        p.startToMainWindow();
    }

    void saveGeometry(const SettingsStore::Entries& geometry) {
        program_->settings.saveEntries("Quorvane", "CFG", geometry);
    }

    void writeInvalidSettingsFile() {
        const QDir folder(program_->settingsFolder());
        folder.mkpath("Quorvane");
        QFile file(folder.filePath("Quorvane/Quorvane.conf"));
        // The very file the store reads, or the row would test nothing.
        const QSettings store(QSettings::NativeFormat, QSettings::UserScope, "Quorvane",
                              "Quorvane");
        QCOMPARE(QFileInfo(store.fileName()).absoluteFilePath(),
                 QFileInfo(file).absoluteFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\0\xff[CFG\nleft\n=\n[[", 16));
    }

    // A plain file where the settings folder should be: nothing can be written below it.
    void blockSettingsFolder() {
        const QString blocked = QDir(program_->settingsFolder()).filePath("blocked");
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocked);
    }

    // Type an entry, end with Results, read the figures, go back with Reset.
    void stillWorks() {
        ProgramUnderTest& p = *program_;
        p.enterNumber("5");
        QCOMPARE(p.outputList(), QStringList{"5"});
        p.clock.seconds += 30.0;
        p.click(p.testWindow(), "cmdExit");
        QVERIFY(p.windows->resultsWindow()->isVisible());
        QCOMPARE(p.figure("txtNumbers"), QStringLiteral("1"));
        QCOMPARE(p.figure("txtStrokesmin"), QStringLiteral("2.00"));
        p.click(p.windows->resultsWindow(), "cmdClose");
        QVERIFY(p.windows->mainWindowWidget()->isVisible());
        QCOMPARE(p.ended->count(), 0);
    }

    void runAShortTest() {
        ProgramUnderTest& p = *program_;
        p.click(p.windows->mainWindowWidget(), "cmdOne");
        p.enterNumber("1");
        p.clock.seconds += 61.0;
        QTRY_VERIFY(p.windows->resultsWindow() != nullptr);
        p.click(p.windows->resultsWindow(), "cmdClose");
        QVERIFY(p.record().EndTime < p.clock.seconds);
    }

    std::unique_ptr<ProgramUnderTest> program_;
};

QTEST_MAIN(TestRobustness)
#include "tst_robustness.moc"
