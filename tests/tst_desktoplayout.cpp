// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fakes/EveryWindow.h"

using namespace quorvane;

// The windows at the fonts desktops use: nothing clipped anywhere, and the design's own
// rectangles and places where the design already fits.
class TestDesktopLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { platformFont_ = QApplication::font(); }
    void cleanup() { QApplication::setFont(platformFont_); }

    void nothingIsClippedAtTheUsersFont_data() {
        QTest::addColumn<QFont>("font");
        for (const char* family : {"DejaVu Sans", "Cantarell"}) {
            for (const int points : {8, 9, 10, 11, 12, 14}) {
                // Hinted as desktops hint by default (fontconfig's slight hinting), which Qt's
                // offscreen platform on Windows, having no fontconfig, would not know.
                QFont font(QString::fromLatin1(family), points);
                font.setHintingPreference(QFont::PreferVerticalHinting);
                QTest::addRow("%s %d pt", family, points) << font;
            }
        }
    }
    void nothingIsClippedAtTheUsersFont() {
        QFETCH(QFont, font);
        QApplication::setFont(font);
        ProgramUnderTest p;
        every_window::visitEveryWindow(p, every_window::verifyNothingClipped);
    }

    // At Qt's fallback font, which the design was made for, the windows keep its 12 twips per
    // pixel: client areas of the design's size, at the design's places where the screen holds
    // them (at twice the scale it does not, and they are kept on it instead).
    void fallbackFontKeepsTheDesign() {
        ProgramUnderTest p;
        p.startToMainWindow();
        const bool designFits =
            QGuiApplication::primaryScreen()->availableGeometry().contains(QRect(0, 0, 640, 480));
        const auto verifyClientArea = [designFits](const QWidget* window, QRect design) {
            QCOMPARE(window->size(), design.size());
            if (designFits)
                QCOMPARE(window->geometry().topLeft(), design.topLeft());
        };
        MainWindow* main = p.windows->mainWindowWidget();
        QCOMPARE(main->centralWidget()->size(), QSize(4812 / 12, 2724 / 12));
        if (designFits)
            QCOMPARE(main->geometry().topLeft(), QPoint(1872 / 12, 2316 / 12));
        p.click(main, "cmdPractice");
        verifyClientArea(p.testWindow(), {912 / 12, 1416 / 12, 316, 333});
        p.enterNumber("1");
        p.clock.seconds += 10.0;
        p.click(p.testWindow(), "cmdExit");
        verifyClientArea(p.windows->resultsWindow(), {1152 / 12, 1452 / 12, 410, 265});
    }

private:
    QFont platformFont_;
};

QTEST_MAIN(TestDesktopLayout)
#include "tst_desktoplayout.moc"
