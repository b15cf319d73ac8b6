// SPDX-License-Identifier: GPL-3.0-or-later
// What a Windows screen reader finds through UI Automation: the controls of the main and test
// windows under the names Orca reads on Linux, and both lists entry by entry.
#include "tests/fakes/ProgramUnderTest.h"
#include "tests/windows/UiaTreeReader.h"

using namespace quorvane;

namespace {

// Each table row starts the program afresh, brings up the main or the test window, and reads that
// window's UI Automation tree through its native handle. The test then looks in what was read for
// one element of the row's control type and name. Rows for the two lists go on to compare the
// element's children with the entries the program itself reports.
enum class Window { Main, Test };
// The entries a list's items must name, in order.
enum class Items { None, Source, Output };

// Bounds how deep a read goes; a control or list item nested deeper would not be found.
constexpr int levelsBelowTheWindow = 8;

} // namespace

// QTest stores and fetches column values by meta-type, and the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Items)

class TestUiaTree : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs this table with the test of the same name less `_data`. Each row streams its
    // values in column order and with exactly the column's type, hence the `long` constants.
    void controlsAreFoundByTheirNames_data() {
        QTest::addColumn<Window>("window");
        QTest::addColumn<long>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Items>("items");
        const long button = UiaTreeReader::buttonType;
        const long edit = UiaTreeReader::editType;
        const long list = UiaTreeReader::listType;
        QTest::newRow("main window")
            << Window::Main << UiaTreeReader::windowType << "Quorvane" << Items::None;
        QTest::newRow("test window")
            << Window::Test << UiaTreeReader::windowType << "Quorvane" << Items::None;
        QTest::newRow("One Minute Test")
            << Window::Main << button << "One Minute Test" << Items::None;
        QTest::newRow("Three Minute Test")
            << Window::Main << button << "Three Minute Test" << Items::None;
        QTest::newRow("Untimed Practice")
            << Window::Main << button << "Untimed Practice" << Items::None;
        QTest::newRow("Exit") << Window::Main << button << "Exit" << Items::None;
        QTest::newRow("Minimum") << Window::Main << edit << "Minimum:" << Items::None;
        QTest::newRow("Maximum") << Window::Main << edit << "Maximum:" << Items::None;
        QTest::newRow("Numbers") << Window::Main << edit << "Numbers:" << Items::None;
        QTest::newRow("input box") << Window::Test << edit << "User Input" << Items::None;
        QTest::newRow("Results") << Window::Test << button << "Results" << Items::None;
        QTest::newRow("source list") << Window::Test << list << "Source List" << Items::Source;
        QTest::newRow("entered numbers")
            << Window::Test << list << "Entered numbers" << Items::Output;
    }
    void controlsAreFoundByTheirNames() {
        QFETCH(Window, window);
        QFETCH(long, type);
        QFETCH(QString, name);
        QFETCH(Items, items);
        // On another platform plugin, `winId()` would not be a window handle UI Automation can
        // use.
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        // A window row looks for the root element itself, so it reads no levels below it.
        const bool belowTheWindow = type != UiaTreeReader::windowType;
        ProgramUnderTest p;
        p.startToMainWindow();
        QWidget* shown = p.windows->mainWindowWidget();
        if (window == Window::Test) {
            // The test window appears only once practice starts, and the two entries give the
            // output list something to show.
            p.control<QLineEdit>(shown, "txtSourceNum")->setText(QStringLiteral("5"));
            p.click(shown, "cmdPractice");
            p.enterNumber(p.sourceList().first());
            p.enterNumber(QStringLiteral("1"));
            shown = p.testWindow();
        }

        const auto read = UiaTreeReader().read(reinterpret_cast<HWND>(shown->winId()),
                                               belowTheWindow ? levelsBelowTheWindow : 0);
        if (const auto* failure = std::get_if<UiaFailure>(&read)) {
            // The unsigned cast keeps a negative result to eight digits: -2147467262 reads as
            // 0x80004002.
            const QString reason = QStringLiteral("%1 answered 0x%2")
                                       .arg(failure->call)
                                       .arg(quint32(failure->result), 8, 16, QLatin1Char('0'));
            // A system without the needed support skips the row; any other failure fails it.
            if (failure->missing)
                QSKIP(qPrintable("this system lacks " + reason));
            QFAIL(qPrintable(reason));
        }
        // `control` points into `read`, which therefore has to outlive it.
        const UiaElement* control = std::get<UiaElement>(read).find(type, name);
        QVERIFY2(control != nullptr, qPrintable(name));
        if (items == Items::None)
            return;
        const QStringList entries = items == Items::Source ? p.sourceList() : p.outputList();
        // Two empty lists would compare equal and prove nothing.
        QVERIFY(!entries.isEmpty());
        QCOMPARE(control->childNames(), entries);
        for (const UiaElement& item : control->children)
            QCOMPARE(item.controlType, UiaTreeReader::listItemType);
    }
};

// The `.moc` include below is needed because the `Q_OBJECT` class is defined in this source file.
QTEST_MAIN(TestUiaTree)
#include "tst_uiatree.moc"
