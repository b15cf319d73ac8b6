// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/OnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace quorvane;

namespace {
// Expected places of the frame, decoration included, after keepOnScreen().
enum class Outcome { Unmoved, AgainstBottomRight, AtTopLeft, FillsArea };
} // namespace
Q_DECLARE_METATYPE(Outcome)

// Windows stay where a person can reach them, whatever the design place or saved position.
class TestOnScreen : public QObject {
    Q_OBJECT

private slots:
    void titleBarMustLieWhollyOnAScreen_data() {
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("inside") << QPoint(10, 10) << true;
        QTest::newRow("at the top-left corner") << QPoint(0, 0) << true;
        QTest::newRow("title bar above the screen") << QPoint(10, -5) << false;
        QTest::newRow("left edge off the screen") << QPoint(-3, 10) << false;
        // The offset 1 << 20 is a marker, not a distance. The test replaces it with a place near
        // the far edge, so that the row suits a screen of any size.
        QTest::newRow("right end off the screen") << QPoint(1 << 20, 10) << false;
        QTest::newRow("body below the screen") << QPoint(10, 1 << 20) << false;
    }
    void titleBarMustLieWhollyOnAScreen() {
        QFETCH(QPoint, offset);
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        QPoint topLeft = area.topLeft() + offset;
        // With a width of 200, starting 100 pixels before the right edge leaves about half of the
        // title bar off the screen.
        if (offset.x() == 1 << 20)
            topLeft.setX(area.right() - 100);
        // The title bar is 25 pixels high and starts 20 above the last row, so its lowest 4 rows
        // are cut off. Being partly visible is not enough.
        if (offset.y() == 1 << 20)
            topLeft.setY(area.bottom() - 20);
        QTEST(titleBarOnAScreen(QRect(topLeft, QSize(200, 150)), 25), "reachable");
    }

    void windowsAreKeptOnTheirScreen_data() {
        QTest::addColumn<QPoint>("place");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("sizable");
        QTest::addColumn<Outcome>("outcome");
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const auto row = [](const char* name, const QPoint& place, const QSize& size, bool sizable,
                            Outcome outcome) {
            QTest::newRow(name) << place << size << sizable << outcome;
        };
        using O = Outcome;
        const QSize smaller(200, 100);
        const QSize larger = area.size() + QSize(100, 100);
        const QPoint nearCorner = area.bottomRight() - QPoint(50, 50);
        row("fits: stays exactly", QPoint(50, 60), smaller, false, O::Unmoved);
        row("past the right and bottom edges", nearCorner, smaller, false, O::AgainstBottomRight);
        row("fixed and larger than the screen", QPoint(40, 40), larger, false, O::AtTopLeft);
        row("sizable and larger than the screen", QPoint(40, 40), larger, true, O::FillsArea);
    }
    void windowsAreKeptOnTheirScreen() {
        QFETCH(QPoint, place);
        QFETCH(QSize, size);
        QFETCH(bool, sizable);
        QFETCH(Outcome, outcome);
        QWidget window;
        if (sizable)
            window.resize(size);
        else
            window.setFixedSize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.move(place);
        keepOnScreen(&window);

        const QRect frame = window.geometry().marginsAdded(frameMargins(&window));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        switch (outcome) {
        case Outcome::Unmoved:
            QCOMPARE(frame.topLeft(), place);
            QCOMPARE(window.size(), size);
            break;
        case Outcome::AgainstBottomRight:
            QCOMPARE(frame.bottomRight(), area.bottomRight());
            break;
        case Outcome::AtTopLeft:
            QCOMPARE(frame.topLeft(), area.topLeft());
            break;
        case Outcome::FillsArea:
            QCOMPARE(frame, area);
            break;
        }
    }
};

// Real windows are shown, so a QApplication is needed.
QTEST_MAIN(TestOnScreen)
#include "tst_onscreen.moc"
