// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/DesignFonts.h"
#include "windows/SplashWindow.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>

using namespace quorvane;

// The design's fonts where they are installed, their look-alikes named outright where not. The
// set-up installs DejaVu Sans, Comic Neue and Cantarell, and none of the design's own fonts.
class TestDesignFonts : public QObject {
    Q_OBJECT

private slots:
    // Qt keeps one substitution table for the whole process, so filling it once before the first
    // test serves them all. Cantarell is installed and yet gets a look-alike here, which shows
    // whether an installed family is kept.
    void initTestCase() {
        installFontSubstitutions();
        QFont::insertSubstitution(QStringLiteral("Cantarell"), QStringLiteral("Comic Neue"));
        // The first look-alike is missing as well, so the search has to go on to the second entry,
        // Cantarell.
        QFont::insertSubstitutions(
            QStringLiteral("Missing Design Font"),
            {QStringLiteral("Missing Look-alike"), QStringLiteral("Cantarell")});
        QFont::insertSubstitution(QStringLiteral("Missing With Missing Look-alike"),
                                  QStringLiteral("Missing Look-alike"));
    }

    void missingFamiliesGiveWayToAnInstalledLookAlike_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<qreal>("points");
        QTest::addColumn<QString>("named");
        const auto row = [](const char* name, const char* design, qreal points, const char* named) {
            QTest::newRow(name) << QString::fromUtf8(design) << points << QString::fromUtf8(named);
        };
        // Neither this family nor its look-alike is installed.
        const char* unmatched = "Missing With Missing Look-alike";
        row("splash byline", "Comic Sans MS", 12.0, "Comic Neue");
        row("source list", "MS Sans Serif", 9.6, "DejaVu Sans");
        row("about box title", "Verdana", 24.0, "DejaVu Sans");
        row("installed, kept before its look-alike", "Cantarell", 10.0, "Cantarell");
        row("missing look-alike passed over", "Missing Design Font", 10.0, "Cantarell");
        row("no look-alike installed: Qt's fallback", unmatched, 10.0, unmatched);
    }
    void missingFamiliesGiveWayToAnInstalledLookAlike() {
        QFETCH(QString, design);
        QFETCH(qreal, points);
        const QFont font = designFont(design, points);
        QTEST(font.family(), "named");
        QCOMPARE(font.pointSizeF(), points);
    }

    void splashBylineIsDrawnInComicNeue() {
        const SplashWindow splash;
        const auto* byline = splash.findChild<QLabel*>(QStringLiteral("lblAuthor"));
        QVERIFY(byline != nullptr);
        // QFontInfo reports the family Qt really matched, so this also fails if the label names
        // Comic Neue but is drawn in something else.
        QCOMPARE(QFontInfo(byline->font()).family(), QStringLiteral("Comic Neue"));
    }
};

QTEST_MAIN(TestDesignFonts)
#include "tst_designfonts.moc"
