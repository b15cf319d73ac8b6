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

// fromLatin1 turns each byte into one character, so "\b" becomes character 8 and "\x7f" character
// 127. Keys that type nothing, such as Home, pass "".
PlatformKey plain(Qt::Key key, const char* text) {
    return {key, Qt::NoModifier, QString::fromLatin1(text)};
}
PlatformKey with(Qt::KeyboardModifiers modifiers, Qt::Key key, const char* text) {
    return {key, modifiers, QString::fromLatin1(text)};
}
// Works for the letters Key_A to Key_Z alone, because the text is computed from the distance to
// Key_A: Ctrl+C gives 67 - 65 + 1 = 3. A digit key would give a meaningless character, so Ctrl+5
// is written with with() instead.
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
        // The count is checked beside the text because either alone could hide an error: text may
        // be right while a key was counted twice or not at all.
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<int>("keyCount");
        const auto one = plain(Qt::Key_1, "1");
        const auto two = plain(Qt::Key_2, "2");
        // The modifier does not matter as long as the typed text is acceptable, so even Ctrl+5
        // adds its 5. Four keys give four characters and a count of 4.
        QTest::newRow("digits with Alt, Meta and AltGr count")
            << Keys{with(Qt::AltModifier, Qt::Key_1, "1"), with(Qt::MetaModifier, Qt::Key_3, "3"),
                    with(Qt::GroupSwitchModifier, Qt::Key_Minus, "-"),
                    with(Qt::ControlModifier, Qt::Key_5, "5")}
            << "13-5" << 4;
        // None of these keys may leave a trace: the box stays empty and the count stays 0. Ctrl+C
        // arrives with character 3 as its text, which is not counted either.
        QTest::newRow("letters with modifiers are cancelled")
            << Keys{with(Qt::AltModifier, Qt::Key_A, "a"), with(Qt::MetaModifier, Qt::Key_B, "b"),
                    with(Qt::GroupSwitchModifier, Qt::Key_E, "\xe2\x82\xac"), control(Qt::Key_C)}
            << "" << 0;
        // The two digits count 2. A working undo would take them out of the box while the count
        // stayed, so text and count would no longer agree.
        QTest::newRow("undo and redo")
            << Keys{one, two, control(Qt::Key_Z), control(Qt::Key_Z), control(Qt::Key_Y)} << "12"
            << 2;
        // Were the shortcuts to work, the cut would empty the box and each paste would add
        // characters that nobody typed. Both paste shortcuts, Ctrl+V and Shift+Insert, are tried.
        QTest::newRow("select all, cut, paste") << Keys{one,
                                                        two,
                                                        control(Qt::Key_A),
                                                        control(Qt::Key_X),
                                                        control(Qt::Key_V),
                                                        with(Qt::ShiftModifier, Qt::Key_Insert, "")}
                                                << "12" << 2;
        // With no selection made, the 3 is added at the end. If Ctrl+A took effect, typing would
        // replace everything and leave "3".
        QTest::newRow("select all, then type")
            << Keys{one, two, control(Qt::Key_A), plain(Qt::Key_3, "3")} << "123" << 3;
        // A selection made by Shift+Home would let the 3 replace both digits. Instead 1, 2 and 3
        // are all in the box, and Backspace removes just the 3. Backspace is counted too, so the
        // total is 4.
        QTest::newRow("select with Shift, then type")
            << Keys{one,
                    two,
                    with(Qt::ShiftModifier, Qt::Key_Home, ""),
                    plain(Qt::Key_3, "3"),
                    with(Qt::ShiftModifier, Qt::Key_Left, ""),
                    plain(Qt::Key_Backspace, "\b")}
            << "12" << 4;
        // Ctrl+Backspace acts as a single Backspace: "12" becomes "1" and the count goes from 2 to
        // 3. After Home, neither Ctrl+Delete nor Ctrl+K may remove the remaining 1, and neither is
        // counted.
        QTest::newRow("delete a word either way")
            << Keys{one,
                    two,
                    with(Qt::ControlModifier, Qt::Key_Backspace, "\b"),
                    plain(Qt::Key_Home, ""),
                    with(Qt::ControlModifier, Qt::Key_Delete, "\x7f"),
                    control(Qt::Key_K)}
            << "1" << 3;
        // Left puts the caret between 1 and 2, Delete removes the 2, and Home moves before the 1,
        // so the 3 lands in front: "31". Only the three digits are counted.
        QTest::newRow("caret keys and Delete edit uncounted") << Keys{one,
                                                                      two,
                                                                      plain(Qt::Key_Left, ""),
                                                                      plain(Qt::Key_Delete, "\x7f"),
                                                                      plain(Qt::Key_Home, ""),
                                                                      plain(Qt::Key_3, "3")}
                                                              << "31" << 3;
    }
    void everyKeyGoesThroughTheFilter() {
        QFETCH(Keys, keys);
        ProgramUnderTest& p = *program_;
        // Filled with known digits before any key is pressed, so a paste that got through would
        // show up as 999 in the box; digits are used because letters would be filtered out anyway.
        QGuiApplication::clipboard()->setText("999");
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        press(p.input(), keys);
        QTEST(p.input()->text(), "boxText");
        // QTEST needs the same type as the column, so the count is widened to int. The braces
        // would refuse a narrowing conversion.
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
        // Not every edit reads every column: SetValue ignores both positions, Insert uses `from`
        // alone, and Delete ignores the text. Unused cells hold 0 or "".
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<int>("keyCount");
        QTest::addColumn<QStringList>("output");
        // 1 and 2 pass and are counted; a and b are dropped and cost nothing.
        QTest::newRow("set: letters dropped") << "" << Edit::SetValue << 0 << 0 << "12ab"
                                              << "12" << 2 << QStringList();
        // The typed 12 counts 2. Of "x9" only the 9 passes, in front of what is there, which makes
        // "912" and 3.
        QTest::newRow("insert before what is there") << "12" << Edit::Insert << 0 << 0 << "x9"
                                                     << "912" << 3 << QStringList();
        // Position 99 lies past a box of one character and is taken as its end, so the 2 follows
        // the 1.
        QTest::newRow("insert beyond the end") << "1" << Edit::Insert << 99 << 0 << "2"
                                               << "12" << 2 << QStringList();
        // Minus, digit and full stop each count, giving 4. The tab is dropped and must not move
        // the focus or be counted.
        QTest::newRow("insert: minus, full stop, tab") << "" << Edit::Insert << 0 << 0 << "-1.5\t"
                                                       << "-1.5" << 4 << QStringList();
        // The 4 is counted, the carriage return moves it to the output list and empties the box,
        // and the 5 starts the next entry. The carriage return itself is not counted, hence 2.
        QTest::newRow("insert: a carriage return scores") << "" << Edit::Insert << 0 << 0 << "4\r5"
                                                          << "5" << 2 << QStringList{"4"};
        // Three typed digits plus two Backspaces for positions 0 and 1 make 5.
        QTest::newRow("delete: as Backspaces") << "123" << Edit::Delete << 0 << 2 << ""
                                               << "3" << 5 << QStringList();
        // A range whose end lies before its start is empty; it is not turned round. Nothing is
        // erased and the count stays at the two typed digits.
        QTest::newRow("delete: backwards range") << "12" << Edit::Delete << 2 << 0 << ""
                                                 << "12" << 2 << QStringList();
        // The start is raised to 0 before the length is taken, so one character goes, not six: 2
        // typed + 1 Backspace = 3.
        QTest::newRow("delete: from before the start") << "12" << Edit::Delete << -5 << 1 << ""
                                                       << "2" << 3 << QStringList();
        // Replacing is paid for as deleting and then typing: 2 typed + 2 Backspaces + 1 digit = 5.
        QTest::newRow("replace: all of it") << "55" << Edit::Replace << 0 << 2 << "7"
                                            << "7" << 5 << QStringList();
        // Setting a value over an existing one also pays for erasing it: 2 typed + 2 Backspaces +
        // the 6 = 5. The z is dropped.
        QTest::newRow("set: over a typed number") << "55" << Edit::SetValue << 0 << 0 << "6z"
                                                  << "6" << 5 << QStringList();
    }
    void accessibleEditsGoThroughTheFilter() {
        QFETCH(QString, typedFirst);
        QFETCH(Edit, edit);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, text);
        ProgramUnderTest& p = *program_;
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        // Typed as ordinary keys, so these characters are already in the count when the accessible
        // edit begins.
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

    // The rows mix windows, buttons and both Enter keys, so each window is covered without trying
    // every combination.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<Button>("button");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("main: one minute, Return")
            << Window::Main << "cmdOne" << Button::Return << Outcome::TestStarts;
        QTest::newRow("main: practice, keypad Enter")
            << Window::Main << "cmdPractice" << Button::KeypadEnter << Outcome::TestStarts;
        QTest::newRow("main: exit, keypad Enter")
            << Window::Main << "cmdExit" << Button::KeypadEnter << Outcome::ProgramEnds;
        QTest::newRow("test: results, keypad Enter")
            << Window::Test << "cmdExit" << Button::KeypadEnter << Outcome::ResultsShown;
        QTest::newRow("results: reset, Return")
            << Window::Results << "cmdClose" << Button::Return << Outcome::MainWindowShown;
        QTest::newRow("results: exit, keypad Enter")
            << Window::Results << "cmdExit" << Button::KeypadEnter << Outcome::ProgramEnds;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(Window, window);
        QFETCH(QString, buttonName);
        QFETCH(Button, button);
        QFETCH(Outcome, outcome);
        ProgramUnderTest& p = *program_;
        // bringUp() clicks its way to the window first, so the button is looked up in a window
        // that already exists.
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
            // Exactly one end is expected: 0 would mean the key did nothing, 2 that one key press
            // was handled twice.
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
