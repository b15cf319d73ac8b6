// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/TestWindowFrame.h"
#include "placement/TestWindowLayout.h"

#include <QTest>

using namespace quorvane;

class TestTestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    // Outer sizes in twips; the right column is 1452 wide at 1752 from the right edge.
    void resizeRule_data() {
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QSize>("arranged");
        QTest::addColumn<int>("rightColumnLeft");
        QTest::addColumn<int>("sourceWidth");
        QTest::addColumn<int>("sourceHeight");
        QTest::addColumn<int>("outputHeight");
        QTest::addColumn<int>("resultsTop");
        const auto row = [](const char* name, const QSize& outer, const QSize& arranged,
                            int rightColumnLeft, int sourceWidth, int sourceHeight,
                            int outputHeight, int resultsTop) {
            QTest::newRow(name) << outer << arranged << rightColumnLeft << sourceWidth
                                << sourceHeight << outputHeight << resultsTop;
        };
        row("design", QSize(3912, 4260), QSize(3912, 4260), 2160, 1812, 3408, 2110, 3360);
        row("larger", QSize(6000, 6000), QSize(6000, 6000), 4248, 3900, 5148, 3850, 5100);
        row("minimum", QSize(3672, 2460), QSize(3672, 2460), 1920, 1572, 1608, 310, 1560);
        row("too short", QSize(5000, 1000), QSize(5000, 2460), 3248, 2900, 1608, 310, 1560);
        row("too narrow", QSize(100, 5000), QSize(3672, 5000), 1920, 1572, 4148, 2850, 4100);
        row("negative", QSize(-500, -500), QSize(3672, 2460), 1920, 1572, 1608, 310, 1560);
    }
    void resizeRule() {
        QFETCH(QSize, outer);
        const TestWindowLayout layout = arrangeTestWindow(outer);
        QTEST(layout.outer, "arranged");
        QTEST(layout.txtInput.x(), "rightColumnLeft");
        QTEST(layout.lstOutput.x(), "rightColumnLeft");
        QTEST(layout.cmdExit.x(), "rightColumnLeft");
        QTEST(layout.lstSource.width(), "sourceWidth");
        QTEST(layout.lstSource.height(), "sourceHeight");
        QTEST(layout.lstOutput.height(), "outputHeight");
        QTEST(layout.cmdExit.y(), "resultsTop");
        QCOMPARE(layout.lblUser.x(), layout.outer.width() - 1872);
        for (const QRect& column : {layout.txtInput, layout.lstOutput, layout.cmdExit})
            QCOMPARE(column.width(), 1452);
    }

    // The margins read around the client area, and the client size that holds the window to the
    // smallest outer frame, 306 by 205 pixels. Right after a test window with a saved size is
    // shown, before the window manager has framed it, the platform may read as its frame the
    // difference between its old and new sizes.
    void minimumClientSize_data() {
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QSize>("minimumClient");
        const auto row = [](const char* name, const QMargins& frame, const QSize& minimumClient) {
            QTest::newRow(name) << frame << minimumClient;
        };
        row("no frame", {0, 0, 0, 0}, {306, 205});
        row("frame drawn", {1, 22, 1, 5}, {304, 178});
        row("title bar only", {0, 27, 0, 0}, {306, 178});
        row("not framed yet, size changed by more than the minimum", {0, 0, 321, 407}, {306, 205});
        row("not framed yet, size changed a little", {0, 0, 50, 60}, {306, 205});
        row("frame read while growing", {1, 22, -40, -120}, {306, 205});
        row("frame as large as the window", {1, 22, 305, 183}, {306, 205});
    }
    void minimumClientSize() {
        QFETCH(QMargins, frame);
        const QSize client = quorvane::minimumClientSize({306, 205}, frame);
        QTEST(client, "minimumClient");
        QVERIFY(client.width() > 0 && client.height() > 0);
    }
};

QTEST_GUILESS_MAIN(TestTestWindowLayout)
#include "tst_testwindowlayout.moc"
