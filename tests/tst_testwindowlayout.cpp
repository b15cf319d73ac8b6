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
        QTest::newRow("design") << QSize(3912, 4260) << QSize(3912, 4260) << 2160 << 1812 << 3408
                                << 2110 << 3360;
        QTest::newRow("larger") << QSize(6000, 6000) << QSize(6000, 6000) << 4248 << 3900 << 5148
                                << 3850 << 5100;
        QTest::newRow("minimum") << QSize(3672, 2460) << QSize(3672, 2460) << 1920 << 1572 << 1608
                                 << 310 << 1560;
        QTest::newRow("too short")
            << QSize(5000, 1000) << QSize(5000, 2460) << 3248 << 2900 << 1608 << 310 << 1560;
        QTest::newRow("too narrow")
            << QSize(100, 5000) << QSize(3672, 5000) << 1920 << 1572 << 4148 << 2850 << 4100;
        QTest::newRow("negative") << QSize(-500, -500) << QSize(3672, 2460) << 1920 << 1572 << 1608
                                  << 310 << 1560;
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
        QTest::newRow("no frame") << QMargins(0, 0, 0, 0) << QSize(306, 205);
        QTest::newRow("frame drawn") << QMargins(1, 22, 1, 5) << QSize(304, 178);
        QTest::newRow("title bar only") << QMargins(0, 27, 0, 0) << QSize(306, 178);
        QTest::newRow("not framed yet, size changed by more than the minimum")
            << QMargins(0, 0, 321, 407) << QSize(306, 205);
        QTest::newRow("not framed yet, size changed a little")
            << QMargins(0, 0, 50, 60) << QSize(306, 205);
        QTest::newRow("frame read while growing") << QMargins(1, 22, -40, -120) << QSize(306, 205);
        QTest::newRow("frame as large as the window")
            << QMargins(1, 22, 305, 183) << QSize(306, 205);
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
