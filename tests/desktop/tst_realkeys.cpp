// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a real X desktop, typed into with real key events, as fast as a typist's
// fingers: keys that come down together on one box, and keys typed ahead of the window they are
// meant for. Every key goes through the X server to the window it gives it to.
#include "app/ApplicationSetUp.h"
#include "tests/desktop/XTestInput.h"
#include "tests/fakes/ProgramUnderTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <X11/keysym.h>

#include <algorithm>

using namespace quorvane;

namespace {

// The window system and a sanitized build can both be slow.
constexpr int patienceMilliseconds = 20000;

enum class Box { ErrorPrompt, NoNumbers, AboutBox };
// Where the program stands once a box has taken its answer, or that it is still on its way.
enum class Outcome { BoxAgain, TestWindow, MainWindow, Unsettled };
using Outcomes = QList<Outcome>;

const char* nameOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::BoxAgain:
        return "a message box again";
    case Outcome::TestWindow:
        return "the test window";
    case Outcome::MainWindow:
        return "the main window";
    case Outcome::Unsettled:
        return "no settled state";
    }
    return "";
}

// Failures name the outcomes.
char* toString(Outcome outcome) {
    return qstrdup(nameOf(outcome));
}

// Counts the windows of one kind shown while it lives.
template <typename Window> class ShownCount : public QObject {
public:
    ShownCount() { qApp->installEventFilter(this); }
    ~ShownCount() override { qApp->removeEventFilter(this); }

    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<Window*>(watched) != nullptr)
            ++shown;
        return false;
    }
};

bool isOnScreen(const QWidget* window) {
    return window != nullptr && window->isVisible();
}

template <typename Window> int windowsOnScreen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return static_cast<int>(
        std::count_if(windows.begin(), windows.end(), [](const QWidget* window) {
            return qobject_cast<const Window*>(window) != nullptr && window->isVisible();
        }));
}

QMessageBox* messageBoxOnScreen() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    const auto box = std::find_if(windows.begin(), windows.end(), [](const QWidget* window) {
        return qobject_cast<const QMessageBox*>(window) != nullptr && window->isVisible();
    });
    return box == windows.end() ? nullptr : static_cast<QMessageBox*>(*box);
}

// Whether X gives the keyboard, where the user's next key goes, to the window that `find` finds:
// one that may not be there yet.
template <typename Find> bool becomesActive(Find find) {
    return QTest::qWaitFor(
        [&find] {
            const QWidget* window = find();
            return isOnScreen(window) && window->isActiveWindow();
        },
        patienceMilliseconds);
}

QAbstractButton* buttonCalled(const QWidget* box, const QString& caption) {
    for (QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (QString(button->text()).remove(QLatin1Char('&')) == caption)
            return button;
    }
    return nullptr;
}

} // namespace

Q_DECLARE_METATYPE(Box)
Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(XTestInput::Actions)

class TestRealKeys : public QObject {
    Q_OBJECT

private slots:
    void init() {
        program_ =
            std::make_unique<ProgramUnderTest>(QString(), ProgramUnderTest::MessageBoxes::OnScreen);
        program_->startToMainWindow();
        QVERIFY(becomesActive([this] { return main(); }));
    }
    void cleanup() { program_.reset(); }

    // Two answers that reach one box at once: two keys pressed together, or a key beside a click.
    // The box takes one; the other answers the box that comes next, if one does, or nothing, and
    // the program goes on.
    void aBoxTakesOneAnswer_data() {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("pointAt");
        QTest::addColumn<XTestInput::Actions>("answers");
        QTest::addColumn<Outcomes>("outcomes");
        const auto row = [](const char* name, Box box, const XTestInput::Actions& answers,
                            const Outcomes& outcomes, const char* pointAt = "") {
            QTest::newRow(name) << box << QString::fromLatin1(pointAt) << answers << outcomes;
        };
        const Outcomes yesOrNo = {Outcome::BoxAgain, Outcome::TestWindow};
        row("prompt, Y and N together", Box::ErrorPrompt, together({XK_y, XK_n}), yesOrNo);
        row("prompt, N twice", Box::ErrorPrompt, tap(XK_n) + tap(XK_n), {Outcome::TestWindow});
        row("prompt, Enter and Escape together", Box::ErrorPrompt, together({XK_Return, XK_Escape}),
            yesOrNo);
        row("prompt, a click on Yes with N", Box::ErrorPrompt, clickWith(XK_n), yesOrNo, "Yes");
        row("no numbers, Enter and Escape together", Box::NoNumbers,
            together({XK_Return, XK_Escape}), {Outcome::MainWindow});
        row("About box, Enter and Escape together", Box::AboutBox, together({XK_Return, XK_Escape}),
            {Outcome::MainWindow});
    }
    void aBoxTakesOneAnswer() {
        QFETCH(Box, box);
        QFETCH(QString, pointAt);
        QFETCH(XTestInput::Actions, answers);
        QFETCH(Outcomes, outcomes);
        const ShownCount<QMessageBox> messageBoxes;
        const QPointer<QWidget> first = openBox(box);
        QVERIFY(first != nullptr);
        if (!pointAt.isEmpty()) {
            const QAbstractButton* button = buttonCalled(first, pointAt);
            QVERIFY(button != nullptr);
            keyboardAndMouse_.movePointerTo(button->mapToGlobal(button->rect().center()));
        }
        keyboardAndMouse_.perform(answers);
        // Once the box is gone, no click of its own is still to come.
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), patienceMilliseconds);
        Outcome outcome = Outcome::Unsettled;
        QTRY_VERIFY_WITH_TIMEOUT((outcome = settledOutcome()) != Outcome::Unsettled,
                                 patienceMilliseconds);
        QVERIFY2(outcomes.contains(outcome), nameOf(outcome));
        const int boxesOpened = box == Box::AboutBox ? 0 : 1;
        // Each answer taken shows one box at most: a box that came back came back once.
        QCOMPARE(messageBoxes.shown, boxesOpened + (outcome == Outcome::BoxAgain ? 1 : 0));
        if (outcome == Outcome::BoxAgain) {
            QVERIFY(becomesActive(messageBoxOnScreen));
            keyboardAndMouse_.perform(tap(XK_n));
            QTRY_COMPARE_WITH_TIMEOUT(settledOutcome(), Outcome::TestWindow, patienceMilliseconds);
        }
        QVERIFY(messageBoxOnScreen() == nullptr);
        QVERIFY(!program_->engine().isRunningProcedure());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        if (box == Box::ErrorPrompt) {
            // The three-minute test has started, once, and its window takes the keys.
            QVERIFY(!isOnScreen(main()));
            QCOMPARE(program_->record().EndTime, program_->record().StartTime + 180);
            QVERIFY(becomesActive([this] { return program_->testWindow(); }));
        } else {
            QCOMPARE(windowsOnScreen<MainWindow>(), 1);
            QVERIFY(program_->testWindow() == nullptr);
            QVERIFY(aboutBox() == nullptr);
        }
    }

    // A key typed ahead of the window it is meant for reaches it, and presses nothing on the
    // window just left: Return typed with Alt+H, A lands on the hidden main window, where "One
    // Minute Test" has the focus, and is handed on to the About box once X gives it the keyboard.
    void aKeyTypedAheadReachesTheNextWindow() {
        const ShownCount<AboutBox> aboutBoxes;
        keyboardAndMouse_.perform(withAlt(XK_h) + tap(XK_a) + tap(XK_Return));
        QTRY_COMPARE_WITH_TIMEOUT(aboutBoxes.shown, 1, patienceMilliseconds);
        QTRY_VERIFY_WITH_TIMEOUT(aboutBox() == nullptr, patienceMilliseconds);
        QVERIFY(becomesActive([this] { return main(); }));
        QCOMPARE(windowsOnScreen<MainWindow>(), 1);
        QVERIFY(program_->testWindow() == nullptr);
        QVERIFY(!program_->engine().isRunningProcedure());
    }

    // Keys typed while the test window comes up reach it, once each and in order, with no gap
    // after the key that brings it: Alt+U on the main window, or No at the error prompt of a
    // three-minute test's start. The test asked for starts, not the one whose button has the
    // focus, the main window's fields keep their values, and the number typed ahead is scored.
    void keysTypedAheadReachTheTestWindow_data() {
        QTest::addColumn<bool>("throughPrompt");
        QTest::addColumn<XTestInput::Actions>("bringing");
        QTest::newRow("Alt+U") << false << withAlt(XK_u);
        QTest::newRow("the prompt's N") << true << tap(XK_n);
        QTest::newRow("the prompt's Alt+N") << true << withAlt(XK_n);
    }
    void keysTypedAheadReachTheTestWindow() {
        QFETCH(bool, throughPrompt);
        QFETCH(XTestInput::Actions, bringing);
        if (throughPrompt)
            QVERIFY(openBox(Box::ErrorPrompt) != nullptr);
        const QStringList fields = mainWindowFields();
        keyboardAndMouse_.perform(bringing + tap(XK_KP_5) + tap(XK_KP_5) + tap(XK_KP_Enter));
        QVERIFY(becomesActive([this] { return program_->testWindow(); }));
        keyboardAndMouse_.perform(tap(XK_KP_1) + tap(XK_KP_Enter));
        QTRY_VERIFY_WITH_TIMEOUT(program_->outputList().endsWith(QStringLiteral("1")),
                                 patienceMilliseconds);
        QCOMPARE(program_->outputList(), QStringList({"55", "1"}));
        QCOMPARE(program_->record().KeyCount, std::int16_t{3});
        QCOMPARE(windowsOnScreen<TestWindow>(), 1);
        // Only a timed test polls for its deadline.
        QCOMPARE(program_->testWindow()->findChild<QTimer*>("tmrMain")->isActive(), throughPrompt);
        QVERIFY(!program_->engine().isRunningProcedure());
        QCOMPARE(mainWindowFields(), fields);
    }

    // An access key typed after keys still held waits its turn: Results, typed right after a
    // number typed ahead of the test window, ends the practice with that number scored. (Within
    // the same second, the per-minute figures divide by no time and the error prompt asks.)
    void anAccessKeyWaitsForTheKeysTypedBeforeIt() {
        keyboardAndMouse_.perform(withAlt(XK_u) + tap(XK_KP_5) + tap(XK_KP_5) + tap(XK_KP_Enter));
        keyboardAndMouse_.perform(withAlt(XK_r));
        QTRY_VERIFY_WITH_TIMEOUT(isOnScreen(program_->windows->resultsWindow()),
                                 patienceMilliseconds);
        QCOMPARE(program_->record().NumCount, std::int16_t{1});
        QCOMPARE(program_->record().KeyCount, std::int16_t{2});
    }

private:
    MainWindow* main() const { return program_->windows->mainWindowWidget(); }
    AboutBox* aboutBox() const { return program_->windows->aboutBox(); }

    // Brings the box up with the keys a user presses for it; gives it once it has the keyboard.
    QWidget* openBox(Box box) {
        switch (box) {
        case Box::ErrorPrompt:
            program_->control<QLineEdit>(main(), "txtMax")->setText("abc");
            keyboardAndMouse_.perform(withAlt(XK_t));
            break;
        case Box::NoNumbers:
            keyboardAndMouse_.perform(withAlt(XK_u));
            if (!becomesActive([this] { return program_->testWindow(); }))
                return nullptr;
            keyboardAndMouse_.perform(withAlt(XK_r));
            break;
        case Box::AboutBox:
            keyboardAndMouse_.perform(withAlt(XK_h));
            if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; },
                                 patienceMilliseconds))
                return nullptr;
            keyboardAndMouse_.perform(tap(XK_a));
            return becomesActive([this] { return aboutBox(); }) ? aboutBox() : nullptr;
        }
        return becomesActive(messageBoxOnScreen) ? messageBoxOnScreen() : nullptr;
    }

    Outcome settledOutcome() const {
        if (messageBoxOnScreen() != nullptr)
            return Outcome::BoxAgain;
        if (program_->engine().isRunningProcedure())
            return Outcome::Unsettled;
        if (isOnScreen(program_->testWindow()))
            return Outcome::TestWindow;
        if (isOnScreen(main()))
            return Outcome::MainWindow;
        return Outcome::Unsettled;
    }

    QStringList mainWindowFields() {
        QStringList texts;
        for (const char* name : {"txtMin", "txtMax", "txtSourceNum"})
            texts.append(program_->control<QLineEdit>(main(), name)->text());
        return texts;
    }

    XTestInput keyboardAndMouse_;
    std::unique_ptr<ProgramUnderTest> program_;
};

// As the program starts: the platform's choices are made before the application exists.
int main(int argc, char* argv[]) {
    prepareApplication();
    QApplication application(argc, argv);
    TestRealKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_realkeys.moc"
