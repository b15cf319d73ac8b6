// SPDX-License-Identifier: GPL-3.0-or-later
// The source list's digits as Windows draws them where MS Sans Serif is a bitmap font only
// (sserife.fon): in that face at a size it has on an unscaled display, in a scalable face
// wherever its glyphs would be drawn scaled. Run on Qt's Windows platform at EXPECTED_DPI.
#include "tests/fakes/ProgramUnderTest.h"

#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QScreen>

using namespace quorvane;

namespace {

const QString msSansSerif = QStringLiteral("MS Sans Serif");

int screenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio());
}

} // namespace

class TestSourceListFont : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        QCOMPARE(screenDpi(), qEnvironmentVariableIntValue("EXPECTED_DPI"));
        QVERIFY(QFontDatabase::families().contains(msSansSerif));
        QVERIFY(!QFontDatabase::isSmoothlyScalable(msSansSerif));
    }

    void digitsAreDrawnInACrispFace_data() {
        QTest::addColumn<QString>("fontMenuItem");
        QTest::addColumn<bool>("designFace");
        struct Row {
            int dpi;
            const char* name;
            const char* fontMenuItem;
            bool designFace;
        };
        for (const Row& row : {
                 Row{96, "100 %, 10 pt: a size of the bitmap face", "mnuFont10", true},
                 Row{96, "100 %, 14 pt: a size the bitmap face lacks", "mnuFont14", false},
                 Row{144, "150 %, 10 pt", "mnuFont10", false},
                 Row{144, "150 %, 14 pt", "mnuFont14", false},
             }) {
            if (row.dpi == screenDpi())
                QTest::newRow(row.name) << QString::fromLatin1(row.fontMenuItem) << row.designFace;
        }
    }
    void digitsAreDrawnInACrispFace() {
        QFETCH(QString, fontMenuItem);
        QFETCH(bool, designFace);
        ProgramUnderTest p;
        p.startToMainWindow();
        p.windows->mainWindowWidget()->findChild<QAction*>(fontMenuItem)->trigger();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        const QFontInfo drawn(p.control(p.testWindow(), "lstSource")->font());
        if (designFace)
            QCOMPARE(drawn.family(), msSansSerif);
        else
            QVERIFY2(QFontDatabase::isSmoothlyScalable(drawn.family()), qPrintable(drawn.family()));
    }

    // The results window's frame caption is in the same face at the design's size.
    void resultsCaptionIsDrawnInACrispFace() {
        ProgramUnderTest p;
        p.startToMainWindow();
        p.click(p.windows->mainWindowWidget(), "cmdPractice");
        p.enterNumber("1");
        p.clock.seconds += 10.0;
        p.click(p.testWindow(), "cmdExit");
        const QFontInfo drawn(p.control(p.windows->resultsWindow(), "fraOutput")->font());
        if (screenDpi() == 96)
            QCOMPARE(drawn.family(), msSansSerif);
        else
            QVERIFY2(QFontDatabase::isSmoothlyScalable(drawn.family()), qPrintable(drawn.family()));
    }
};

QTEST_MAIN(TestSourceListFont)
#include "tst_sourcelistfont.moc"
