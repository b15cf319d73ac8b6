// SPDX-License-Identifier: GPL-3.0-or-later
// Walks the program through its states and presses every button there with the mouse, at its
// centre on its window, so that a button another widget covers cannot pass; and gives each box two
// answers at once, of which it must take one.
#include "tests/fakes/NestedLoopWatch.h"
#include "tests/fakes/ProgramUnderTest.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>

using namespace quorvane;

namespace {

enum class State {
    MainWindow,
    AboutBox,
    TestWindow,
    ResultsWindow,
    NoNumbers,
    ErrorPrompt,
    Ended,
    NoWindow
};

QString nameOf(State state) {
    switch (state) {
    case State::MainWindow:
        return QStringLiteral("main window");
    case State::AboutBox:
        return QStringLiteral("About box");
    case State::TestWindow:
        return QStringLiteral("test window");
    case State::ResultsWindow:
        return QStringLiteral("results window");
    case State::NoNumbers:
        return QStringLiteral("no-numbers message");
    case State::ErrorPrompt:
        return QStringLiteral("error prompt");
    case State::Ended:
        return QStringLiteral("program ended");
    case State::NoWindow:
        return QStringLiteral("no window");
    }
    return {};
}

// Failures name the states.
char* toString(State state) {
    return qstrdup(qPrintable(nameOf(state)));
}

bool isMessageBox(State state) {
    return state == State::NoNumbers || state == State::ErrorPrompt;
}

struct Press {
    State from;
    const char* button;
    State next;
};

// Every enabled button on screen in every state, and where pressing it leads.
constexpr Press presses[] = {
    {State::MainWindow, "cmdOne", State::TestWindow},
    {State::MainWindow, "cmdThree", State::TestWindow},
    {State::MainWindow, "cmdPractice", State::TestWindow},
    {State::MainWindow, "cmdExit", State::Ended},
    {State::AboutBox, "cmdOK", State::MainWindow},
    {State::TestWindow, "cmdExit", State::ResultsWindow},
    {State::ResultsWindow, "cmdClose", State::MainWindow},
    {State::ResultsWindow, "cmdExit", State::Ended},
    {State::NoNumbers, "OK", State::MainWindow},
    {State::ErrorPrompt, "Yes", State::ErrorPrompt},
    {State::ErrorPrompt, "No", State::TestWindow},
};

// One answer given to a box: its button clicked, or a key pressed on it.
struct Answer {
    const char* button;
    Qt::Key key;
};
using Answers = QList<Answer>;

Answer clicking(const char* button) {
    return {button, Qt::Key_unknown};
}

Answer pressing(Qt::Key key) {
    return {nullptr, key};
}

// A window's buttons go by their names; a message box's, which have none, by their captions.
QString buttonName(const QAbstractButton* button) {
    if (!button->objectName().isEmpty())
        return button->objectName();
    return QString(button->text()).remove(QLatin1Char('&'));
}

QStringList pressableButtons(const QWidget* window) {
    QStringList names;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled())
            names.append(buttonName(button));
    }
    names.sort();
    return names;
}

QStringList buttonsInTheTable(State state) {
    QStringList names;
    for (const Press& press : presses) {
        if (press.from == state)
            names.append(QString::fromLatin1(press.button));
    }
    names.sort();
    return names;
}

// Answers the modal message boxes as they come up, one caption for each box in turn, pressing
// the button with the mouse, and records which box it was and what buttons it offered.
class MessageBoxPresser : public QObject {
public:
    struct Seen {
        State state;
        QStringList buttons;
    };

    explicit MessageBoxPresser(QStringList captions)
        : captions_(std::move(captions)) {
        connect(&poll_, &QTimer::timeout, this, &MessageBoxPresser::answerANewBox);
        poll_.start(5);
    }

    QList<Seen> seen;

private:
    void answerANewBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == answered_ || !box->isVisible())
            return;
        answered_ = box;
        seen.append({stateOf(box), pressableButtons(box)});
        QAbstractButton* button = captions_.isEmpty() ? nullptr : buttonCalled(box, captions_[0]);
        if (button == nullptr) {
            // Not what the test expected: close it so that the test fails instead of hanging.
            box->done(QMessageBox::No);
            return;
        }
        captions_.removeFirst();
        pressLikeAPerson(button);
    }

    static State stateOf(const QMessageBox* box) {
        return box->text().endsWith(QStringLiteral("Try again?")) ? State::ErrorPrompt
                                                                  : State::NoNumbers;
    }

    static QAbstractButton* buttonCalled(const QMessageBox* box, const QString& caption) {
        for (QAbstractButton* button : box->buttons()) {
            if (buttonName(button) == caption)
                return button;
        }
        return nullptr;
    }

    QStringList captions_;
    QPointer<QMessageBox> answered_;
    QTimer poll_;
};

// Counts the message boxes shown while it lives.
class BoxCount : public QObject {
public:
    BoxCount() { qApp->installEventFilter(this); }
    ~BoxCount() override { qApp->removeEventFilter(this); }

    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr)
            ++shown;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(State)
Q_DECLARE_METATYPE(Answers)

class TestEveryButton : public QObject {
    Q_OBJECT

private slots:
    void init() {
        program_ =
            std::make_unique<ProgramUnderTest>(QString(), ProgramUnderTest::MessageBoxes::OnScreen);
    }
    // A failed row may leave a box up, modal, and its pointer: the next row starts without them.
    void cleanup() {
        program_.reset();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(window) != nullptr)
                delete window;
        }
        while (QApplication::overrideCursor() != nullptr)
            QApplication::restoreOverrideCursor();
    }

    void aMousePressReachesEveryButton_data() {
        QTest::addColumn<State>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<State>("next");
        for (const Press& press : presses) {
            QTest::addRow("%s, %s", qPrintable(nameOf(press.from)), press.button)
                << press.from << QString::fromLatin1(press.button) << press.next;
        }
    }
    void aMousePressReachesEveryButton() {
        QFETCH(State, from);
        QFETCH(QString, button);
        QFETCH(State, next);
        // Every window and box waits on the program's one event loop, never on one of its own.
        const NestedLoopWatch loops;
        const auto noNestedLoop = qScopeGuard([&loops] { QCOMPARE(loops.deepestNesting(), 0); });
        if (isMessageBox(from)) {
            // A prompt that comes back after Yes is answered No, so the test goes on.
            MessageBoxPresser presser({button, QStringLiteral("No")});
            openMessageBox(from, presser);
            QCOMPARE(presser.seen.value(0).state, from);
            if (isMessageBox(next)) {
                QCOMPARE(presser.seen.value(1).state, next);
            } else {
                QCOMPARE(presser.seen.size(), 1);
                QCOMPARE(currentWindow(), next);
            }
        } else {
            MessageBoxPresser unexpected({});
            reach(from);
            QCOMPARE(currentWindow(), from);
            program_->click(windowOf(from), button);
            QTRY_COMPARE(currentWindow(), next);
            QCOMPARE(unexpected.seen.size(), 0);
        }
    }

    // Two answers that reach one box in the same pass of the event loop, as two keys pressed
    // together do, or a key beside a click. The box takes the first; the second runs nothing of
    // the program's: no second answer, no procedure resumed twice, no busy pointer restored
    // twice.
    void aBoxTakesOneAnswer_data() {
        QTest::addColumn<State>("box");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<State>("next");
        const auto row = [](const char* name, State box, const Answers& answers, State next) {
            QTest::newRow(name) << box << answers << next;
        };
        row("prompt, Yes and No in one pass", State::ErrorPrompt, {clicking("Yes"), clicking("No")},
            State::ErrorPrompt);
        row("prompt, Y and N together", State::ErrorPrompt,
            {pressing(Qt::Key_Y), pressing(Qt::Key_N)}, State::ErrorPrompt);
        row("prompt, Enter and Escape", State::ErrorPrompt,
            {pressing(Qt::Key_Return), pressing(Qt::Key_Escape)}, State::ErrorPrompt);
        row("prompt, a click on Yes and Escape", State::ErrorPrompt,
            {clicking("Yes"), pressing(Qt::Key_Escape)}, State::ErrorPrompt);
        row("no numbers, OK twice in one pass", State::NoNumbers, {clicking("OK"), clicking("OK")},
            State::MainWindow);
        row("no numbers, Enter and Escape", State::NoNumbers,
            {pressing(Qt::Key_Return), pressing(Qt::Key_Escape)}, State::MainWindow);
    }
    void aBoxTakesOneAnswer() {
        QFETCH(State, box);
        QFETCH(Answers, answers);
        QFETCH(State, next);
        const BoxCount boxes;
        const QPointer<QWidget> first = openBox(box);
        QVERIFY(first != nullptr);
        for (const Answer& answer : answers)
            give(first, answer);
        // Once the first box is gone, no click of its own is still to come.
        QTRY_VERIFY(first.isNull());
        QTRY_COMPARE(currentBoxOrWindow(), next);
        const int promptsAfterRetry = next == State::ErrorPrompt ? 1 : 0;
        QCOMPARE(boxes.shown, 1 + promptsAfterRetry);
        if (next == State::ErrorPrompt) {
            // The busy pointer of the test's start is still up under the prompt's arrow.
            QVERIFY(QApplication::overrideCursor() != nullptr);
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
            pressLikeAPerson(buttonOf(QApplication::activeModalWidget(), "No"));
            QTRY_COMPARE(currentBoxOrWindow(), State::TestWindow);
        }
        QCOMPARE(boxes.shown, 1 + promptsAfterRetry);
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // The table above misses no button: a new one needs a row, and so a real click.
    void everyButtonOnScreenIsInTheTable_data() {
        QTest::addColumn<State>("state");
        for (State state : {State::MainWindow, State::AboutBox, State::TestWindow,
                            State::ResultsWindow, State::NoNumbers, State::ErrorPrompt})
            QTest::addRow("%s", qPrintable(nameOf(state))) << state;
    }
    void everyButtonOnScreenIsInTheTable() {
        QFETCH(State, state);
        if (isMessageBox(state)) {
            MessageBoxPresser presser({QStringLiteral("OK"), QStringLiteral("No")});
            openMessageBox(state, presser);
            QCOMPARE(presser.seen.value(0).buttons, buttonsInTheTable(state));
        } else {
            reach(state);
            QCOMPARE(pressableButtons(windowOf(state)), buttonsInTheTable(state));
        }
    }

private:
    // Brings the program to a window, the way a user gets there.
    void reach(State state) {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        switch (state) {
        case State::MainWindow:
            return;
        case State::AboutBox:
            p.windows->mainWindowWidget()->findChild<QAction*>("mnuAbout")->trigger();
            QTRY_VERIFY(p.windows->aboutBox() != nullptr && p.windows->aboutBox()->isVisible());
            return;
        case State::TestWindow:
        case State::ResultsWindow:
            p.click(p.windows->mainWindowWidget(), "cmdPractice");
            p.enterNumber("1");
            p.clock.seconds += 10.0;
            if (state == State::ResultsWindow)
                p.click(p.testWindow(), "cmdExit");
            return;
        case State::NoNumbers:
        case State::ErrorPrompt:
        case State::Ended:
        case State::NoWindow:
            QFAIL("not a window");
        }
    }

    // Brings up the message box the way a user does; gives it once it is on screen, or nothing.
    QMessageBox* openBox(State state) {
        showMessageBox(state);
        const auto activeBox = [] {
            return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        };
        return QTest::qWaitFor([&] { return activeBox() != nullptr; }) ? activeBox() : nullptr;
    }

    static QAbstractButton* buttonOf(QWidget* box, const char* name) {
        const QList<QAbstractButton*> buttons = box->findChildren<QAbstractButton*>();
        const auto found = std::find_if(buttons.begin(), buttons.end(), [name](auto* button) {
            return buttonName(button) == QLatin1String(name);
        });
        return found == buttons.end() ? nullptr : *found;
    }

    // Both answers go to the first box, as the keys of a chord do, whether or not the first has
    // already hidden it. The keys are sent as the program's own, which go where they are sent: a
    // typed key that finds its box hidden would go on to the next window.
    static void give(QWidget* box, const Answer& answer) {
        if (answer.button == nullptr) {
            QKeyEvent press(QEvent::KeyPress, answer.key, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
            return;
        }
        QAbstractButton* button = buttonOf(box, answer.button);
        QVERIFY(button != nullptr);
        button->click();
    }

    // The message box the user faces, or else the window.
    State currentBoxOrWindow() const {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            return box->text().endsWith(QStringLiteral("Try again?")) ? State::ErrorPrompt
                                                                      : State::NoNumbers;
        return currentWindow();
    }

    // Does what brings the message box up; returns once `presser` has answered the boxes.
    void openMessageBox(State state, const MessageBoxPresser& presser) {
        showMessageBox(state);
        QTRY_VERIFY(!presser.seen.isEmpty() && !isAnyMessageBoxShown());
    }

    static bool isAnyMessageBoxShown() {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
            return qobject_cast<const QMessageBox*>(window) != nullptr && window->isVisible();
        });
    }

    void showMessageBox(State state) {
        ProgramUnderTest& p = *program_;
        p.startToMainWindow();
        if (state == State::NoNumbers) {
            p.click(p.windows->mainWindowWidget(), "cmdPractice");
            p.click(p.testWindow(), "cmdExit");
        } else {
            p.settings.save("Quorvane", "CFG", "left", "not a number");
            for (const char* key : {"top", "height", "width"})
                p.settings.save("Quorvane", "CFG", key, "3000");
            p.click(p.windows->mainWindowWidget(), "cmdOne");
        }
    }

    QWidget* windowOf(State state) const {
        WindowManager& windows = *program_->windows;
        switch (state) {
        case State::MainWindow:
            return windows.mainWindowWidget();
        case State::AboutBox:
            return windows.aboutBox();
        case State::TestWindow:
            return windows.testWindow();
        case State::ResultsWindow:
            return windows.resultsWindow();
        case State::NoNumbers:
        case State::ErrorPrompt:
        case State::Ended:
        case State::NoWindow:
            break;
        }
        return nullptr;
    }

    static bool isOnScreen(const QWidget* window) {
        return window != nullptr && window->isVisible();
    }

    // The window the user faces; the program counts as ended once it has said so.
    State currentWindow() const {
        const WindowManager& windows = *program_->windows;
        if (program_->ended->count() > 0)
            return State::Ended;
        if (isOnScreen(windows.aboutBox()))
            return State::AboutBox;
        if (isOnScreen(windows.resultsWindow()))
            return State::ResultsWindow;
        if (isOnScreen(windows.testWindow()))
            return State::TestWindow;
        if (isOnScreen(windows.mainWindowWidget()))
            return State::MainWindow;
        return State::NoWindow;
    }

    std::unique_ptr<ProgramUnderTest> program_;
};

QTEST_MAIN(TestEveryButton)
#include "tst_everybutton.moc"
