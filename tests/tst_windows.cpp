// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fakes/ProgramUnderTest.h"
#include "tests/fakes/RecordingBridge.h"
#include "widgets/KeypadLineEdit.h"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <QToolTip>
#include <QtPlugin>

// Drives the whole program through its real windows: clicks, key presses and menu actions go in,
// and the tests read back visible widgets, the shared record, saved settings and accessibility
// events. Every test and data row gets its own program object, built before it and destroyed after
// it. Time comes from a clock the tests set by hand, so timed results are exact, while prompts and
// messages are collected in a list and counted. Windows that appear or vanish through the event
// loop are awaited with the QTRY macros. The plugin imported here is linked statically, so Qt can
// find it only if the program registers it like this.
Q_IMPORT_PLUGIN(RecordingBridgePlugin)

using namespace quorvane;

namespace {

// Reads the rows through the accessibility interface, not the model, so a comparison shows what a
// screen reader would be given. Each child is dereferenced, so every row below childCount() must
// yield an interface.
QStringList itemTexts(QAccessibleInterface* list) {
    QStringList texts;
    for (int row = 0; row < list->childCount(); ++row)
        texts.append(list->child(row)->text(QAccessible::Name));
    return texts;
}

// The names of the widgets painted since it was made, each once.
class PaintRecorder : public QObject {
public:
    // A filter on the application object sees the events of all its widgets, including ones
    // created later. The QObject destructor takes the filter off again, so recording ends with the
    // scope of the variable.
    PaintRecorder() { qApp->installEventFilter(this); }

    QStringList names;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A widget without an object name is recorded as an empty string, so it still shows up in
        // an exact comparison of the list.
        if (event->type() == QEvent::Paint && !names.contains(watched->objectName()))
            names.append(watched->objectName());
        // The base class returns false, which lets the event go on to its widget; returning true
        // would swallow the painting being observed.
        return QObject::eventFilter(watched, event);
    }
};

// Where the user asks the program to end.
enum class ExitCommand { MainWindowButton, FileMenu, ResultsWindow, CloseBox };

} // namespace

// Lets QVariant carry the enum, which addColumn and QFETCH need. The macro specialises a Qt
// template and so has to stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(ExitCommand)

class TestWindows : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each row of a data-driven one,
    // so no record, setting or window carries over.
    void init() { program_ = std::make_unique<ProgramUnderTest>(); }
    void cleanup() { program_.reset(); }

    void startUpShowsTheSplashThenTheMainWindow() {
        ProgramUnderTest& p = *program_;
        p.windows->start();
        QVERIFY(p.windows->splashWindow()->isVisible());
        QCOMPARE(p.record().AppName, QStringLiteral("Quorvane"));
        QCOMPARE(p.record().Version, QStringLiteral("1.1"));
        QCOMPARE(p.record().FontSize, std::int16_t{10});
        // The main window is created only once the event loop has run for a while, so the test
        // polls for it, for at most four seconds.
        QTRY_VERIFY_WITH_TIMEOUT(p.windows->mainWindowWidget() != nullptr, 4000);
        QVERIFY(p.windows->mainWindowWidget()->isVisible());
        // The splash window may outlive the first sight of the main window, so its end is awaited
        // separately.
        QTRY_VERIFY(p.windows->splashWindow() == nullptr);
        QCOMPARE(checkedItem("mnuFont"), QStringLiteral("mnuFont10"));
        QCOMPARE(checkedItem("mnuDecimal"), QStringLiteral("mnuDecimal0"));
        QCOMPARE(p.windows->mainWindowWidget()->focusWidget()->objectName(),
                 QStringLiteral("cmdOne"));
    }

    // A one-minute test typed through the input box and ended by the poll.
    void oneMinuteTestEndedByThePoll() {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdOne");
        QVERIFY(p.testWindow()->isVisible());
        QVERIFY(!p.windows->mainWindowWidget()->isVisible());
        // No override cursor, such as an hourglass, may be left on once the test window is up.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        // The list holds one number more than the count asked for; the accessibility test below
        // relies on the same rule when it asks for entries - 1.
        QCOMPARE(p.sourceList().size(), 101);
        QCOMPARE(p.testWindow()->focusWidget(), p.input());

        const QStringList sources = p.sourceList();
        p.enterNumber(sources[0]);
        // One digit too many makes this the only wrong number: one keystroke error and one number
        // error are expected below.
        p.enterNumber(sources[1] + "9");
        // This entry is never finished, so it must add keystrokes but no number to the results.
        QTest::keyClicks(p.input(), "12");
        QTest::keyClick(p.input(), Qt::Key_Backspace);
        QCOMPARE(p.outputList(), (QStringList{sources[0], sources[1] + "9"}));
        // Each entered number leaves the front of the source list, so after two entries the third
        // number is first.
        QCOMPARE(p.sourceList().first(), sources[2]);

        // Moving the clock to the end time ends nothing by itself; the poll has to notice it,
        // which is why the next lines wait.
        p.clock.seconds = p.record().EndTime;
        QTRY_VERIFY(p.windows->resultsWindow() != nullptr);
        QTRY_VERIFY(p.testWindow() == nullptr);
        // Counts every digit and point of both sources, the extra 9, and three keys of the
        // unfinished entry: 1, 2 and Backspace. Sources of two characters each would give 2 + 2 +
        // 1 + 3 = 8. What finishes an entry is not counted.
        const int keys = int(sources[0].size() + sources[1].size() + 1 + 3);
        QCOMPARE(p.figure("txtKeystrokes"), QString::number(keys));
        QCOMPARE(p.figure("txterrors"), QStringLiteral("1"));
        QCOMPARE(p.figure("txtNumbers"), QStringLiteral("2"));
        QCOMPARE(p.figure("txtNumErrors"), QStringLiteral("1"));
        // One of the two numbers is right, hence 50.00.
        QCOMPARE(p.figure("txtNumAccuracy"), QStringLiteral("50.00"));
        // The test lasts exactly one minute, so the rate per minute equals the keystroke count.
        QCOMPARE(p.figure("txtStrokesmin"), QString::number(keys) + ".00");
        QCOMPARE(p.control<QGroupBox>(p.windows->resultsWindow(), "fraOutput")->title(),
                 QStringLiteral("Results for 60 Second Test"));
        QCOMPARE(p.windows->resultsWindow()->focusWidget()->objectName(),
                 QStringLiteral("txtKeystrokes"));
    }

    void practiceEndedByResultsKeepsItsGeometryForTheNextTest() {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.control<QLineEdit>(p.windows->mainWindowWidget(), "txtMax")->setText("50");
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        p.testWindow()->move(40, 60);
        p.testWindow()->resize(500, 420);
        // Taken after the move and resize and with the frame included, because the outer frame is
        // what is saved and restored.
        const QRect placed = p.testWindow()->frameGeometry();
        p.enterNumber("7");
        // One keystroke in 20 seconds makes 1 * 60 / 20 = 3.00 strokes a minute, checked below.
        p.clock.seconds += 20.0;
        p.click(p.testWindow(), "cmdExit");

        // Sizes are stored in twips, 12 to a pixel here: an outer width of 500 pixels is saved as
        // 6000.
        QCOMPARE(p.settings.get("Quorvane", "CFG", "width"), QString::number(placed.width() * 12));
        QCOMPARE(p.figure("txtStrokesmin"), QStringLiteral("3.00"));
        p.click(p.windows->resultsWindow(), "cmdClose");
        QVERIFY(p.windows->mainWindowWidget()->isVisible());
        // The limit typed before the practice is still in its field, so returning from the results
        // must not reset the main window.
        QCOMPARE(p.control<QLineEdit>(p.windows->mainWindowWidget(), "txtMax")->text(),
                 QStringLiteral("50"));

        p.click(p.windows->mainWindowWidget(), "cmdThree");
        // A different kind of test gets the same place and size: the geometry belongs to the test
        // window, not to the sort of test.
        QCOMPARE(p.testWindow()->frameGeometry(), placed);

        // After a restart the store still knows.
        ProgramUnderTest restarted(p.settingsFolder());
        // This second program shares only the settings folder with the first, so a matching
        // geometry can come only from what was stored.
        restarted.startToMainWindow();
        restarted.click(restarted.windows->mainWindowWidget(), "cmdOne");
        QCOMPARE(restarted.testWindow()->frameGeometry(), placed);
    }

    // A saved geometry that is not a number, or that would put the window on no screen, leaves
    // the window at its design place; sizes below the minimum snap to it.
    void badSavedGeometryIsNotApplied_data() {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("prompts");
        QTest::addColumn<bool>("atDesignPlace");
        QTest::addColumn<QSize>("outer");
        const QSize saved(500, 500);
        const QSize minimum(3672 / 12, 2460 / 12);
        const auto row = [](const char* name, const char* left, const char* size, int prompts,
                            bool atDesignPlace, const QSize& outer) {
            QTest::newRow(name) << QString::fromUtf8(left) << QString::fromUtf8(size) << prompts
                                << atDesignPlace << outer;
        };
        row("letters", "abc", "6000", 1, true, saved);
        row("nan", "nan", "6000", 1, true, saved);
        row("beyond a single", "1e39", "6000", 1, true, saved);
        row("huge but finite", "1e30", "6000", 0, true, saved);
        row("a monitor since unplugged", "60000", "6000", 0, true, saved);
        row("far to the left", "-60000", "6000", 0, true, saved);
        row("on the screen", "0", "6000", 0, false, saved);
        row("negative sizes", "0", "-500", 0, false, minimum);
        row("huge sizes", "0", "1e30", 0, false, QSize());
    }
    void badSavedGeometryIsNotApplied() {
        QFETCH(QString, left);
        QFETCH(QString, size);
        QFETCH(bool, atDesignPlace);
        QFETCH(QSize, outer);
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        const QRect design = p.testWindow()->frameGeometry();
        p.enterNumber("1");
        p.clock.seconds += 10.0;
        p.click(p.testWindow(), "cmdExit");
        p.click(p.windows->resultsWindow(), "cmdClose");

        p.settings.save("Quorvane", "CFG", "left", left);
        p.settings.save("Quorvane", "CFG", "top", "0");
        p.settings.save("Quorvane", "CFG", "height", size);
        p.settings.save("Quorvane", "CFG", "width", size);
        p.click(p.windows->mainWindowWidget(), "cmdOne");
        QTEST(int(p.dialogs.questions.size()), "prompts");
        const QRect frame = p.testWindow()->frameGeometry();
        QCOMPARE(frame.x(), atDesignPlace ? design.x() : 0);
        QCOMPARE(frame.size(), outer.isValid() ? outer : design.size());
    }

    void noNumbersSendsTheUserBackToTheMainWindow() {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        p.enterNumber("5");
        // Pressing the output list empties it, so the 5 is gone and the test ends as if nothing
        // had been typed.
        pressLikeAPerson(p.control<EntryList>(p.testWindow(), "lstOutput")->viewport());
        QVERIFY(p.outputList().isEmpty());
        p.click(p.testWindow(), "cmdExit");
        QCOMPARE(p.dialogs.messages.size(), 1);
        QCOMPARE(p.dialogs.messages[0].text,
                 QStringLiteral("No numbers entered.  Please try again."));
        QVERIFY(p.windows->resultsWindow() == nullptr);
        QTRY_VERIFY(p.testWindow() == nullptr);
        QVERIFY(p.windows->mainWindowWidget()->isVisible());
    }

    void exitCommandsEndTheProgram_data() {
        QTest::addColumn<ExitCommand>("from");
        QTest::newRow("main window button") << ExitCommand::MainWindowButton;
        QTest::newRow("file menu") << ExitCommand::FileMenu;
        QTest::newRow("results window") << ExitCommand::ResultsWindow;
        QTest::newRow("main window close box") << ExitCommand::CloseBox;
    }
    void exitCommandsEndTheProgram() {
        QFETCH(ExitCommand, from);
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        switch (from) {
        case ExitCommand::MainWindowButton:
            p.click(p.windows->mainWindowWidget(), "cmdExit");
            break;
        case ExitCommand::CloseBox:
            p.windows->mainWindowWidget()->close();
            break;
        case ExitCommand::FileMenu:
            p.windows->mainWindowWidget()->findChild<QAction*>("mnuExit")->trigger();
            break;
        // The results window can be reached only through a practice with at least one number. Both
        // buttons are called cmdExit: the one on the test window opens the results, the one on the
        // results window ends the program.
        case ExitCommand::ResultsWindow:
            p.click(p.windows->mainWindowWidget(), "cmdPractice");
            p.enterNumber("1");
            p.click(p.testWindow(), "cmdExit");
            p.click(p.windows->resultsWindow(), "cmdExit");
            break;
        }
        // Exactly one, so a command that reports the end twice fails too.
        QCOMPARE(p.ended->count(), 1);
        QTRY_VERIFY(p.windows->mainWindowWidget() == nullptr);
        QVERIFY(p.windows->resultsWindow() == nullptr);
    }

    void aboutReturnsToAFreshMainWindowWhileTheChoicesStay() {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        MainWindow* first = p.windows->mainWindowWidget();
        first->findChild<QAction*>("mnuFont14")->trigger();
        first->findChild<QAction*>("mnuDecimal2")->trigger();
        p.control<QLineEdit>(first, "txtMin")->setText("3");
        first->findChild<QAction*>("mnuAbout")->trigger();
        QTRY_VERIFY(p.windows->mainWindowWidget() == nullptr);
        AboutBox* about = p.windows->aboutBox();
        QVERIFY(about->isVisible());
        QCOMPARE(p.control<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 1.1"));
        // close() returns false when the window refuses it; the OK button is the way out.
        QVERIFY(about->close() == false);

        p.click(about, "cmdOK");
        QTRY_VERIFY(p.windows->aboutBox() == nullptr);
        MainWindow* fresh = p.windows->mainWindowWidget();
        QVERIFY(fresh->isVisible());
        QCOMPARE(p.control<QLineEdit>(fresh, "txtMin")->text(), QStringLiteral("0"));
        // The new window's menus show their defaults again although 14 points and two decimals are
        // still in force, as the practice below proves. The check marks are therefore no sign of
        // the current choice here.
        QCOMPARE(checkedItem("mnuFont"), QStringLiteral("mnuFont10"));
        QCOMPARE(checkedItem("mnuDecimal"), QStringLiteral("mnuDecimal0"));

        p.click(fresh, "cmdPractice");
        QCOMPARE(p.input()->font().pointSize(), 14);
        QCOMPARE(p.control(p.testWindow(), "lstSource")->font().pointSize(), 14);
        // Two digits must follow the point, as in 42.17.
        QVERIFY(p.sourceList().first().contains(QRegularExpression("^[0-9]+\\.[0-9]{2}$")));
    }

    void menuChoicesCheckOneItem() {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.windows->mainWindowWidget()->findChild<QAction*>("mnuFont12")->trigger();
        QCOMPARE(checkedItem("mnuFont"), QStringLiteral("mnuFont12"));
        QCOMPARE(p.record().FontSize, std::int16_t{12});
        p.windows->mainWindowWidget()->findChild<QAction*>("mnuDecimal3")->trigger();
        QCOMPARE(checkedItem("mnuDecimal"), QStringLiteral("mnuDecimal3"));
        QCOMPARE(p.record().Decimals, std::int16_t{3});
    }

    // The window is resized by its client area; the rule acts on the outer frame, in pixels here.
    void testWindowFollowsTheResizeRule_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("minimumOuter");
        QTest::newRow("larger") << QSize(500, 400) << QSize(0, 0);
        // With minimumOuter, expandedTo takes the larger value in each direction, so 0 means no
        // minimum is expected there. The row below tests the width alone: 200 grows to 306 while
        // the height stays as asked.
        QTest::newRow("dragged too small") << QSize(100, 100) << QSize(306, 205);
        QTest::newRow("too narrow") << QSize(200, 600) << QSize(306, 0);
    }
    void testWindowFollowsTheResizeRule() {
        QFETCH(QSize, client);
        QFETCH(QSize, minimumOuter);
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        TestWindow* window = p.testWindow();
        // The frame's share is measured before resizing, because resize() sets the client area
        // while the minimum applies to the outer size.
        const QSize frame = window->frameGeometry().size() - window->size();
        window->resize(client);
        const QSize outer = (client + frame).expandedTo(minimumOuter);
        QTRY_COMPARE(window->frameGeometry().size(), outer);
        for (const char* name : {"txtInput", "lstOutput", "cmdExit"}) {
            const QRect control = p.control(window, name)->geometry();
            QCOMPARE(control.width(), 1452 / 12);
            // QRect::right() is x + width - 1, hence the extra 1. With an outer width of 500 the
            // column starts at 500 - 146 = 354, right() is 474, and 500 - 474 - 1 = 25 pixels,
            // which is 300 / 12.
            QCOMPARE(outer.width() - control.right() - 1, (1752 - 1452) / 12);
        }
        // 852 / 12 = 71 and, below, 900 / 12 = 75: an outer height of 400 gives a list 329 high
        // and a button at 325.
        QCOMPARE(p.control(window, "lstSource")->height(), outer.height() - 852 / 12);
        QCOMPARE(p.control(window, "cmdExit")->y(), outer.height() - 900 / 12);
    }

    // A digit repaints the input box alone: a caption or a list repainted with it would be paid
    // for at every key typed.
    void aDigitRepaintsTheInputBoxAlone() {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        // Waiting for the window to be exposed keeps its first full painting out of the record.
        QVERIFY(QTest::qWaitForWindowExposed(p.testWindow()));
        PaintRecorder painted;
        QTest::keyClick(p.input(), Qt::Key_1);
        QTRY_VERIFY(painted.names.contains("txtInput"));
        // The first digit absorbs repaints that happen only once; the second one is what gets
        // measured.
        painted.names.clear();
        QTest::keyClick(p.input(), Qt::Key_2);
        QTRY_VERIFY(painted.names.contains("txtInput"));
        // The window itself paints the background the box's rounded corners let through.
        painted.names.removeOne("frmMain");
        QCOMPARE(painted.names, QStringList{"txtInput"});
    }

    void keypadKeysWorkAsAKeypadUserExpects() {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QLineEdit* input = p.input();
        QTest::keyClick(input, Qt::Key_1, Qt::KeypadModifier);
        // The keypad's comma has to arrive as a decimal point, whatever the keyboard layout puts
        // on that key.
        QTest::keyClick(input, Qt::Key_Comma, Qt::KeypadModifier);
        QTest::keyClick(input, Qt::Key_5, Qt::KeypadModifier);
        QCOMPARE(input->text(), QStringLiteral("1.5"));
        QTest::keyClick(input, Qt::Key_Left);
        // The cursor stands before the 5, so Delete removes it and leaves "1.". Left, Delete and
        // Home do not raise the key count, unlike Backspace in the one-minute test.
        QTest::keyClick(input, Qt::Key_Delete);
        QTest::keyClick(input, Qt::Key_Home);
        QCOMPARE(input->text(), QStringLiteral("1."));
        QCOMPARE(p.record().KeyCount, std::int16_t{3});

        QApplication::clipboard()->setText("999");
        // Pasting must change nothing, since it would enter digits without keystrokes.
        QTest::keySequence(input, QKeySequence::Paste);
        QCOMPARE(input->text(), QStringLiteral("1."));

        QTest::keyClick(input, Qt::Key_Enter, Qt::KeypadModifier);
        // The trailing point is dropped when the number is entered: "1." is listed as "1".
        QCOMPARE(p.outputList(), QStringList{"1"});
        QCOMPARE(p.record().NumCount, std::int16_t{1});

        // A keypad key that sends End means Num Lock is off. The user gets a hint, and the count
        // stays at 3.
        QTest::keyClick(input, Qt::Key_End, Qt::KeypadModifier);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), KeypadLineEdit::numLockHint());
        QCOMPARE(p.record().KeyCount, std::int16_t{3});
    }

    void closeRequestsAreIgnoredWhereThereIsNoControlBox() {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QVERIFY(!p.testWindow()->close());
        QVERIFY(p.testWindow()->isVisible());
        p.enterNumber("3");
        p.click(p.testWindow(), "cmdExit");
        QVERIFY(!p.windows->resultsWindow()->close());
        QVERIFY(p.windows->resultsWindow()->isVisible());
        // The refused close requests must not have reported the end of the program either.
        QCOMPARE(p.ended->count(), 0);
    }

    void helpOpensFromF1AndTheMenu() {
        ProgramUnderTest& p = *program_;
        p.windows->setHelpFolders({QStringLiteral(QUORVANE_ASSETS_FOLDER)});
        p.startToMainWindow();
        p.windows->mainWindowWidget()->findChild<QAction*>("mnuHelpFile")->trigger();
        QTRY_VERIFY(p.windows->helpViewer() != nullptr && p.windows->helpViewer()->isVisible());
        QVERIFY(p.windows->helpViewer()->toPlainText().contains("Try again?"));
        p.windows->helpViewer()->close();

        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        // F1 has to work while the input box has the focus, and must leave no text in it.
        QTest::keyClick(p.input(), Qt::Key_F1);
        QVERIFY(p.windows->helpViewer()->isVisible());
        QVERIFY(p.input()->text().isEmpty());
    }

    void missingHelpFileIsSaidPlainly() {
        ProgramUnderTest& p = *program_;
        // The settings folder holds no help file, so the search fails and the user gets one
        // message naming the file, with no viewer opened.
        p.windows->setHelpFolders({p.settingsFolder()});
        p.startToMainWindow();
        QTest::keyClick(p.windows->mainWindowWidget(), Qt::Key_F1);
        QCOMPARE(p.dialogs.messages.size(), 1);
        QVERIFY(p.dialogs.messages[0].text.contains("Quorvane.hlp"));
        QVERIFY(p.windows->helpViewer() == nullptr);
    }

    // Screen readers name each field after the label beside it.
    void fieldsAreNamedForScreenReaders() {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        MainWindow* main = p.windows->mainWindowWidget();
        QCOMPARE(p.control(main, "txtMin")->accessibleName(), QStringLiteral("Minimum:"));
        QCOMPARE(p.control(main, "txtSourceNum")->accessibleName(), QStringLiteral("Numbers:"));
        QAccessibleInterface* button =
            QAccessible::queryAccessibleInterface(p.control(main, "cmdOne"));
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("One Minute Test"));
        p.click(main, "cmdPractice");
        QCOMPARE(p.input()->accessibleName(), QStringLiteral("User Input"));
        p.enterNumber("1");
        p.click(p.testWindow(), "cmdExit");
        QCOMPARE(p.control(p.windows->resultsWindow(), "txtNumbers")->accessibleName(),
                 QStringLiteral("Numbers:"));
    }

    // Boxes whose captions both columns share are told apart by name; the captions stay.
    void resultBoxesHaveDistinctNames_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* title, const char* box, const char* label,
                            const char* caption, const char* name) {
            QTest::newRow(title) << QString::fromUtf8(box) << QString::fromUtf8(label)
                                 << QString::fromUtf8(caption) << QString::fromUtf8(name);
        };
        row("keystroke errors", "txterrors", "lblErrors", "Errors:", "Keystroke errors");
        row("number errors", "txtNumErrors", "lblNumErrors", "Errors:", "Number errors");
        row("keystroke accuracy", "txtAccuracy", "lblAccuracy",
            "Accuracy (%):", "Keystroke accuracy (%)");
        row("number accuracy", "txtNumAccuracy", "lblNumAccuracy",
            "Accuracy:", "Number accuracy (%)");
    }
    void resultBoxesHaveDistinctNames() {
        QFETCH(QString, box);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        QFETCH(QString, name);
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        p.enterNumber("1");
        p.click(p.testWindow(), "cmdExit");
        QWidget* results = p.windows->resultsWindow();
        QCOMPARE(p.control<QLabel>(results, label)->text(), caption);
        QAccessibleInterface* field =
            QAccessible::queryAccessibleInterface(p.control(results, box));
        QCOMPARE(field->text(QAccessible::Name), name);
        // Orca speaks a field by the caption that labels it, so the caption says the name too.
        const auto labels = field->relations(QAccessible::Label);
        const auto captionLabel =
            std::find_if(labels.begin(), labels.end(), [](const auto& relation) {
                return relation.first->role() == QAccessible::StaticText;
            });
        QVERIFY(captionLabel != labels.end());
        QCOMPARE(captionLabel->first->text(QAccessible::Name), name);
    }

    // A screen reader reads both lists entry by entry, hears each change as it happens, finds the
    // number to type next in the input box's description and is told it after every Enter.
    void listsAndTheNextNumberReachScreenReaders_data() {
        QTest::addColumn<int>("entries");
        QTest::newRow("one entry") << 1;
        QTest::newRow("a hundred") << 100;
        // 32767 is the largest value a 16-bit signed integer holds.
        QTest::newRow("the longest list") << 32767;
    }
    void listsAndTheNextNumberReachScreenReaders() {
        QFETCH(int, entries);
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        auto* count = p.control<QLineEdit>(p.windows->mainWindowWidget(), "txtSourceNum");
        // setText() cuts text to the maximum length, and 32766 needs five characters.
        count->setMaxLength(5);
        // The program adds one number to the count asked for, so 0 gives one entry and 99 gives a
        // hundred.
        count->setText(QString::number(entries - 1));
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QAccessibleInterface* source =
            QAccessible::queryAccessibleInterface(p.control(p.testWindow(), "lstSource"));
        QAccessibleInterface* output =
            QAccessible::queryAccessibleInterface(p.control(p.testWindow(), "lstOutput"));
        QStringList sources = p.sourceList();
        QCOMPARE(sources.size(), entries);
        QCOMPARE(itemTexts(source), sources);
        QCOMPARE(output->childCount(), 0);
        QCOMPARE(p.input()->accessibleDescription(), "Next: " + sources.first());

        QStringList entered;
        // Two entries are enough to see the row number advance; the list with one entry allows
        // only one.
        for (int enter = 0; enter < std::min(entries, 2); ++enter) {
            // The result is not used: asking for the row makes sure it has an interface before
            // recording starts, so that its removal can be reported as ObjectDestroyed.
            source->child(0);
            RecordingBridge::startRecording();
            p.enterNumber(sources.first());
            entered.append(sources.takeFirst());
            const QString next =
                sources.isEmpty() ? QStringLiteral("No numbers left") : "Next: " + sources.first();
            // The notice is what a screen reader speaks at once: an announcement that carries
            // the number where Qt has one, else the notice appearing, named by it; never both.
#if QUORVANE_HAS_ANNOUNCEMENT_EVENT
            const QString notice = "Announcement " + next;
#else
            const QString notice = "ObjectShow " + next;
#endif
            // The order matters as well as the content, because the checks below pick events by
            // position: 1 is the description change and 2 the notice. Both ends of the row range
            // get the same number, so the first Enter reports rows 0-0 and the second 1-1.
            QCOMPARE(
                RecordingBridge::describe(),
                (QStringList{"ObjectDestroyed " + entered.last(), "DescriptionChanged User Input",
                             notice, QStringLiteral("TableModelChanged rows %1-%1").arg(enter)}));
            QCOMPARE(RecordingBridge::recorded().at(1).description, next);
            QCOMPARE(RecordingBridge::recorded().at(2).interface->role(),
                     QAccessible::Notification);
            QCOMPARE(p.input()->accessibleDescription(), next);
            QCOMPARE(itemTexts(source), sources);
            QCOMPARE(itemTexts(output), entered);
        }

        // Starting again drops the events of the last Enter, so only those caused by clearing are
        // counted.
        RecordingBridge::startRecording();
        pressLikeAPerson(p.control<EntryList>(p.testWindow(), "lstOutput")->viewport());
        QCOMPARE(output->childCount(), 0);
        QVERIFY(output->child(0) == nullptr);
        // Clearing reports one event for each entry removed: two for the longer lists, one for the
        // list with one entry.
        QCOMPARE(RecordingBridge::describe().size(), entered.size());
        // Clearing the output does not put the numbers already used back into the source list.
        QCOMPARE(itemTexts(source), sources);
        RecordingBridge::stop();
    }

private:
    // The objectName of the one checked item of a main window submenu.
    QString checkedItem(const QString& menuName) {
        const auto* menu = program_->windows->mainWindowWidget()->findChild<QMenu*>(menuName);
        QString checked;
        for (const QAction* item : menu->actions()) {
            if (item->isChecked()) {
                // This text matches no item, so a menu with two checks fails the comparison. With
                // no check the result is empty and fails as well.
                if (!checked.isEmpty())
                    return QStringLiteral("more than one");
                checked = item->objectName();
            }
        }
        return checked;
    }

    // Filled by init() and emptied by cleanup(), so it is valid throughout a test function.
    std::unique_ptr<ProgramUnderTest> program_;
};

// Creates a QApplication before the tests run, which the widgets and the paint recorder's use of
// qApp require.
QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
