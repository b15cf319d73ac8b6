// SPDX-License-Identifier: GPL-3.0-or-later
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
};

QTEST_GUILESS_MAIN(TestTestWindowLayout)
#include "tst_testwindowlayout.moc"
