// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fakes/ProgramUnderTest.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>

using namespace quorvane;

namespace {

// A key as the platform delivers it: the text is what the key types with its modifiers
// (Ctrl+Z types the control character 26, Alt+1 types "1").
struct PlatformKey {
    // `Keys` rows are built in this field order by plain(), with() and control(), so swapping
    // fields would change what their braces fill.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // Kept apart from the key because a row may pair them freely: Shift+Insert carries an empty
    // text, while Ctrl+5 carries "5".
    QString text;
};
using Keys = QList<PlatformKey>;

PlatformKey plain(Qt::Key key, const char* text) {
    return {key, Qt::NoModifier, QString::fromUtf8(text)};
}
PlatformKey with(Qt::KeyboardModifiers modifiers, Qt::Key key, const char* text) {
    return {key, modifiers, QString::fromUtf8(text)};
}
PlatformKey control(Qt::Key key) {
    const auto letter = static_cast<char16_t>(key - Qt::Key_A + 1);
    return {key, Qt::ControlModifier, QString(QChar(letter))};
}

// Each entry is a full press and release sent straight to the widget. The text is handed over as
// stored, so the widget sees exactly the pairing of key, modifiers and text that the row
// describes.
void press(QWidget* widget, const Keys& keys) {
    for (const PlatformKey& k : keys)
        QTest::sendKeyEvent(QTest::Click, widget, k.key, k.text, k.modifiers);
}

// Qt has two codes for the two keys: Key_Return for the main one and Key_Enter, with
// KeypadModifier, for the one on the keypad. A button has to answer to both.
enum class Button { Return, KeypadEnter };
// The edits an assistive tool can make through the input box's accessible interface.
enum class Edit { SetValue, Insert, Replace, Delete };
// Each value selects one check in the switch of enterPressesTheFocusedButton(), so a new value
// needs a new case there.
enum class Outcome { TestStarts, ResultsShown, MainWindowShown, ProgramEnds };
// The window whose button Enter presses.
enum class Window { Main, Test, Results };

} // namespace

// Test tables keep their cells as meta-type values, so the types used as columns are declared
// here, outside the unnamed namespace and before the class that uses them.
Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(Button)
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(Window)

// What a person can do with the keyboard and mouse, and that the results count exactly what
// reached the input box.
class TestKeypadUser : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row as well as every plain test, so counts, output list
    // and windows start afresh each time and rows may run in any order.
    void init() {
        program_ = std::make_unique<ProgramUnderTest>();
        program_->startToMainWindow();
    }
    // Destroying the program here means the old one is gone before init() constructs the next.
    // Assigning over it in init() would build the new one while the old still existed.
    void cleanup() { program_.reset(); }

    // The box changes only through the key filter (every character counted) or through the
    // uncounted caret keys and Delete.
    void everyKeyGoesThroughTheFilter_data() {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<int>("keyCount");
        const auto row = [](const char* name, const Keys& keys, const char* boxText, int keyCount) {
            QTest::newRow(name) << keys << QString::fromUtf8(boxText) << keyCount;
        };
        // The keys the rows press, each named by its modifier and key.
        const auto one = plain(Qt::Key_1, "1");
        const auto two = plain(Qt::Key_2, "2");
        const auto three = plain(Qt::Key_3, "3");
        const auto home = plain(Qt::Key_Home, "");
        const auto left = plain(Qt::Key_Left, "");
        const auto bksp = plain(Qt::Key_Backspace, "\b");
        const auto del = plain(Qt::Key_Delete, "\x7f");
        const auto alt1 = with(Qt::AltModifier, Qt::Key_1, "1");
        const auto meta3 = with(Qt::MetaModifier, Qt::Key_3, "3");
        const auto altGrMinus = with(Qt::GroupSwitchModifier, Qt::Key_Minus, "-");
        const auto ctrl5 = with(Qt::ControlModifier, Qt::Key_5, "5");
        const auto altA = with(Qt::AltModifier, Qt::Key_A, "a");
        const auto metaB = with(Qt::MetaModifier, Qt::Key_B, "b");
        const auto altGrE = with(Qt::GroupSwitchModifier, Qt::Key_E, "\xe2\x82\xac");
        const auto shiftHome = with(Qt::ShiftModifier, Qt::Key_Home, "");
        const auto shiftLeft = with(Qt::ShiftModifier, Qt::Key_Left, "");
        const auto shiftIns = with(Qt::ShiftModifier, Qt::Key_Insert, "");
        const auto ctrlBksp = with(Qt::ControlModifier, Qt::Key_Backspace, "\b");
        const auto ctrlDel = with(Qt::ControlModifier, Qt::Key_Delete, "\x7f");
        const auto ctrlA = control(Qt::Key_A);
        const auto ctrlC = control(Qt::Key_C);
        const auto ctrlK = control(Qt::Key_K);
        const auto ctrlV = control(Qt::Key_V);
        const auto ctrlX = control(Qt::Key_X);
        const auto ctrlY = control(Qt::Key_Y);
        const auto ctrlZ = control(Qt::Key_Z);
        row("digits with Alt, Meta and AltGr count", {alt1, meta3, altGrMinus, ctrl5}, "13-5", 4);
        row("letters with modifiers are cancelled", {altA, metaB, altGrE, ctrlC}, "", 0);
        row("undo and redo", {one, two, ctrlZ, ctrlZ, ctrlY}, "12", 2);
        row("select all, cut, paste", {one, two, ctrlA, ctrlX, ctrlV, shiftIns}, "12", 2);
        row("select all, then type", {one, two, ctrlA, three}, "123", 3);
        row("select with Shift, then type", {one, two, shiftHome, three, shiftLeft, bksp}, "12", 4);
        row("delete a word either way", {one, two, ctrlBksp, home, ctrlDel, ctrlK}, "1", 3);
        row("caret keys and Delete edit uncounted", {one, two, left, del, home, three}, "31", 3);
    }
    void everyKeyGoesThroughTheFilter() {
        QFETCH(Keys, keys);
        ProgramUnderTest& p = *program_;
        QGuiApplication::clipboard()->setText("999");
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        press(p.input(), keys);
        QTEST(p.input()->text(), "boxText");
        QTEST(int{p.record().KeyCount}, "keyCount");
    }

    // The box's clearing after Enter cannot be undone into a second, free entry.
    void undoAfterEnterScoresNothing() {
        ProgramUnderTest& p = *program_;
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        // The first Return scores the 4 and empties the box. If Ctrl+Z brought the 4 back, the
        // second Return would score it again and the list would hold two entries. A Return on the
        // empty box adds nothing.
        press(p.input(), {plain(Qt::Key_4, "4"), plain(Qt::Key_Return, "\r"), control(Qt::Key_Z),
                          plain(Qt::Key_Return, "\r")});
        QCOMPARE(p.outputList(), QStringList{"4"});
        QCOMPARE(p.record().NumCount, std::int16_t{1});
        QCOMPARE(p.input()->text(), QString());
    }

    // One number is entered first, since clearing an empty list would prove nothing. The two other
    // buttons go before the primary one, because once the list is cleared their having no effect
    // could no longer be seen.
    void onlyThePrimaryButtonClearsTheOutputList() {
        ProgramUnderTest& p = *program_;
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        p.enterNumber("7");
        // Mouse events of a scroll area arrive at its viewport, not at the outer widget, so the
        // presses are aimed there.
        QWidget* viewport = p.control<QAbstractScrollArea>(p.testWindow(), "lstOutput")->viewport();
        pressLikeAPerson(viewport, Qt::RightButton);
        pressLikeAPerson(viewport, Qt::MiddleButton);
        QCOMPARE(p.outputList(), QStringList{"7"});
        pressLikeAPerson(viewport);
        QCOMPARE(p.outputList(), QStringList());
        // Clearing the list must not take the focus from the box, or the next digits typed would
        // go elsewhere.
        QCOMPARE(p.testWindow()->focusWidget(), p.input());
    }

    // What an assistive tool writes into the box arrives as keys: every character passes the
    // filter and is counted, and a deletion costs the Backspaces that would erase as much.
    void accessibleEditsGoThroughTheFilter_data() {
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<QStringList>("output");
        const auto row = [](const char* name, const char* typedFirst, Edit edit, int from, int to,
                            const char* text, const char* boxText, int keyCount,
                            const QStringList& output) {
            QTest::newRow(name) << QString::fromUtf8(typedFirst) << edit << from << to
                                << QString::fromUtf8(text) << QString::fromUtf8(boxText) << keyCount
                                << output;
        };
        row("set: letters dropped", "", Edit::SetValue, 0, 0, "12ab", "12", 2, {});
        row("insert before what is there", "12", Edit::Insert, 0, 0, "x9", "912", 3, {});
        row("insert beyond the end", "1", Edit::Insert, 99, 0, "2", "12", 2, {});
        row("insert: minus, full stop, tab", "", Edit::Insert, 0, 0, "-1.5\t", "-1.5", 4, {});
        row("insert: a carriage return scores", "", Edit::Insert, 0, 0, "4\r5", "5", 2, {"4"});
        row("delete: as Backspaces", "123", Edit::Delete, 0, 2, "", "3", 5, {});
        row("delete: backwards range", "12", Edit::Delete, 2, 0, "", "12", 2, {});
        row("delete: from before the start", "12", Edit::Delete, -5, 1, "", "2", 3, {});
        row("replace: all of it", "55", Edit::Replace, 0, 2, "7", "7", 5, {});
        row("set: over a typed number", "55", Edit::SetValue, 0, 0, "6z", "6", 5, {});
    }
    void accessibleEditsGoThroughTheFilter() {
        QFETCH(QString, typedFirst);
        QFETCH(Edit, edit);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        ProgramUnderTest& p = *program_;
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QTest::keyClicks(p.input(), typedFirst);
        editThroughAccessibility(edit, from, to, text);
        QTEST(p.input()->text(), "boxText");
        QTEST(int{p.record().KeyCount}, "keyCount");
        QTEST(p.outputList(), "output");
    }

    // A modal prompt blocks the keyboard; it blocks the accessible route as well.
    void accessibleEditsWaitForAModalPrompt_data() {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("set") << Edit::SetValue;
        QTest::newRow("insert") << Edit::Insert;
        QTest::newRow("replace") << Edit::Replace;
        QTest::newRow("delete") << Edit::Delete;
    }
    // The digits are typed before the prompt opens. show() is used rather than exec(), which would
    // wait for the dialog to close and never reach the edit.
    void accessibleEditsWaitForAModalPrompt() {
        QFETCH(Edit, edit);
        ProgramUnderTest& p = *program_;
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QTest::keyClicks(p.input(), "12");
        QDialog prompt;
        prompt.setWindowModality(Qt::ApplicationModal);
        prompt.show();
        // These arguments would change "12" for every kind of edit: setting gives "9", inserting
        // "912", replacing "92", deleting "2". An unchanged box therefore proves that the edit was
        // held back.
        editThroughAccessibility(edit, 0, 1, QStringLiteral("9"));
        QCOMPARE(p.input()->text(), QStringLiteral("12"));
        QCOMPARE(p.record().KeyCount, std::int16_t{2});
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<Button>("button");
        QTest::addColumn<Outcome>("outcome");
        const auto row = [](const char* name, Window window, const char* buttonName, Button button,
                            Outcome outcome) {
            QTest::newRow(name) << window << QString::fromUtf8(buttonName) << button << outcome;
        };
        using W = Window;
        using B = Button;
        using O = Outcome;
        row("main: one minute, Return", W::Main, "cmdOne", B::Return, O::TestStarts);
        row("main: practice, keypad Enter", W::Main, "cmdPractice", B::KeypadEnter, O::TestStarts);
        row("main: exit, keypad Enter", W::Main, "cmdExit", B::KeypadEnter, O::ProgramEnds);
        row("test: results, keypad Enter", W::Test, "cmdExit", B::KeypadEnter, O::ResultsShown);
        row("results: reset, Return", W::Results, "cmdClose", B::Return, O::MainWindowShown);
        row("results: exit, keypad Enter", W::Results, "cmdExit", B::KeypadEnter, O::ProgramEnds);
    }
    void enterPressesTheFocusedButton() {
        QFETCH(Window, window);
        QFETCH(QString, buttonName);
        QFETCH(Button, button);
        QFETCH(Outcome, outcome);
        ProgramUnderTest& p = *program_;
        auto* target = p.control<QPushButton>(bringUp(window), buttonName);
        target->setFocus(Qt::TabFocusReason);
        if (button == Button::Return)
            QTest::keyClick(target, Qt::Key_Return);
        else
            QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);

        switch (outcome) {
        case Outcome::TestStarts:
            QVERIFY(p.testWindow() != nullptr && p.testWindow()->isVisible());
            break;
        case Outcome::ResultsShown:
            QVERIFY(p.windows->resultsWindow() != nullptr);
            break;
        case Outcome::MainWindowShown:
            QVERIFY(p.windows->mainWindowWidget()->isVisible());
            break;
        case Outcome::ProgramEnds:
            QCOMPARE(p.ended->count(), 1);
            break;
        }
    }

    // No button is a default one: Enter in a range box starts nothing.
    void enterInATextBoxPressesNoButton() {
        // Both Enter keys are sent to the same box, and a single check afterwards suffices, since
        // a press of any starting button would have created the test window.
        ProgramUnderTest& p = *program_;
        auto* txtMax = p.control<QLineEdit>(p.windows->mainWindowWidget(), "txtMax");
        txtMax->setFocus(Qt::TabFocusReason);
        QTest::keyClick(txtMax, Qt::Key_Return);
        QTest::keyClick(txtMax, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(p.testWindow() == nullptr);
        QVERIFY(p.windows->mainWindowWidget()->isVisible());
    }

    // The main window comes back under the pointer after Reset, and the results window after
    // Results: the second click of a double click must not press what lies there.
    void aWindowJustShownIgnoresTheSecondClick() {
        ProgramUnderTest& p = *program_;
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        p.enterNumber("1");
        // Lets ten seconds pass for the program without any waiting.
        p.clock.seconds += 10.0;
        p.click(p.testWindow(), "cmdExit");
        // An interval of a minute makes the next click count as the second of a double click,
        // however slow the machine is. The window has just been shown, so the click has to be
        // ignored.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
        p.click(p.windows->resultsWindow(), "cmdClose");
        QVERIFY(p.windows->resultsWindow()->isVisible());

        // With an interval of 0 the same click is no longer too early. This shows that the timing,
        // not the button, held back the first one.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        p.click(p.windows->resultsWindow(), "cmdClose");
        // The window may disappear only after the event loop has run, so the condition is polled
        // rather than checked once.
        QTRY_VERIFY(p.windows->resultsWindow() == nullptr);

        // Reset has just brought the main window back, so the same pair of checks is made there:
        // ignored at 60000, obeyed at 0. The setting belongs to the application, not to
        // `program_`, which is why the test ends on 0.
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(60000);
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QVERIFY(p.testWindow() == nullptr);
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        QVERIFY(p.testWindow() != nullptr);
    }

private:
    // Brings `window` on screen from the main window: the test window with one number entered,
    // the results window after that test.
    QWidget* bringUp(Window window) {
        // Must start from the main window, because the other two are reached by clicking through
        // from there.
        ProgramUnderTest& p = *program_;
        switch (window) {
        case Window::Main:
            return p.windows->mainWindowWidget();
        case Window::Test:
            practiceWithOneNumber();
            return p.testWindow();
        case Window::Results:
            practiceWithOneNumber();
            p.click(p.testWindow(), "cmdExit");
            return p.windows->resultsWindow();
        }
        // Reached by none of the three values; it gives the function a result on every path.
        return nullptr;
    }
    // Needs the main window on screen and leaves the test window open, with one number scored and
    // ten seconds gone by on the program's clock.
    void practiceWithOneNumber() {
        ProgramUnderTest& p = *program_;
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        p.enterNumber("1");
        p.clock.seconds += 10.0;
    }

    void editThroughAccessibility(Edit edit, int from, int to, const QString& text) {
        // The interface is owned by Qt's accessibility cache, so it is not deleted here.
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(program_->input());
        QAccessibleEditableTextInterface* editable = box->editableTextInterface();
        // A failure here leaves this helper only; the calling test is marked as failed but runs on
        // to its own checks.
        QVERIFY(editable != nullptr);
        switch (edit) {
        case Edit::SetValue:
            // Setting the value goes through the general interface, while the other edits use the
            // editable-text one, so both routes into the box are covered.
            box->setText(QAccessible::Value, text);
            return;
        case Edit::Insert:
            editable->insertText(from, text);
            return;
        case Edit::Replace:
            editable->replaceText(from, to, text);
            return;
        case Edit::Delete:
            editable->deleteText(from, to);
            return;
        }
    }

    // Empty outside the span from init() to cleanup(), so test bodies may use it but data
    // functions may not.
    std::unique_ptr<ProgramUnderTest> program_;
};

// The program shows real widgets, so the tests need the QApplication that this macro creates. The
// .moc file is included after it because the Q_OBJECT class lives in a .cpp file.
QTEST_MAIN(TestKeypadUser)
#include "tst_keypaduser.moc"
