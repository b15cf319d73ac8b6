// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fakes/ProgramUnderTest.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>

using namespace quorvane;

namespace {

// Room the frame and margins of a button, frame or box take around its text, at the least.
constexpr int framePadding = 8;

QString withoutAccessKey(QString caption) {
    return caption.remove(u'&');
}

// Every caption, label and box text below `window` fits its control, measured with the
// metrics of the font that control really uses.
void verifyNothingClipped(const QWidget* window) {
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isHidden())
            continue;
        const QFontMetrics metrics = control->fontMetrics();
        QString text;
        int padding = framePadding;
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            text = label->text();
            padding = 0;
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            text = withoutAccessKey(button->text());
        } else if (const auto* frame = qobject_cast<const QGroupBox*>(control)) {
            text = frame->title();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            text = box->text();
        }
        if (text.isEmpty())
            continue;
        const QString where = control->objectName() + u' ' + text;
        QVERIFY2(metrics.horizontalAdvance(text) + padding <= control->width(),
                 qPrintable(where + QStringLiteral(" is clipped across")));
        QVERIFY2(metrics.height() <= control->height(),
                 qPrintable(where + QStringLiteral(" is clipped below")));
    }
}

} // namespace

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
        p.windows->start();
        verifyNothingClipped(p.windows->splashWindow());
        emit p.windows->splashWindow()->timeUp();
        MainWindow* main = p.windows->mainWindowWidget();
        verifyNothingClipped(main);
        QVERIFY(main->menuBar()->sizeHint().width() <= main->menuBar()->width());

        p.click(main, "cmdPractice");
        verifyNothingClipped(p.testWindow());
        p.enterNumber("1");
        p.clock.seconds += 10.0;
        p.click(p.testWindow(), "cmdExit");
        ResultsWindow* results = p.windows->resultsWindow();
        for (QLineEdit* box : results->findChildren<QLineEdit*>())
            box->setText(QStringLiteral("-150.00"));
        verifyNothingClipped(results);
        p.click(results, "cmdClose");

        p.windows->mainWindowWidget()->findChild<QAction*>("mnuAbout")->trigger();
        QTRY_VERIFY(p.windows->aboutBox() != nullptr);
        verifyNothingClipped(p.windows->aboutBox());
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
