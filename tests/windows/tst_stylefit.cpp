// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as Windows draws them, on Qt's Windows platform at the display scale the test is
// run at: under the Windows 10 and the Windows 11 style, light and dark, every text fits its
// control and stands out from its ground.
#include "tests/fakes/EveryWindow.h"

#include <QScreen>
#include <QStyleFactory>
#include <QStyleHints>

#include <QAbstractScrollArea>

#include <algorithm>
#include <cmath>

namespace {

// Relative luminance, as the web's contrast guidelines define it.
double luminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double contrast(const QColor& one, const QColor& other) {
    const auto [darker, lighter] = std::minmax({luminance(one), luminance(other)});
    return (lighter + 0.05) / (darker + 0.05);
}

// The least contrast the guidelines ask of body text.
constexpr double readableContrast = 4.5;

// Every text below `window`, captions, boxes and list entries, is drawn in a colour that stands
// out from its ground. A list draws its entries on its viewport.
void verifyEveryTextReadable(const QWidget* window) {
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const auto* list = qobject_cast<const QAbstractScrollArea*>(control->parentWidget());
        const bool entries = list != nullptr && list->viewport() == control;
        if (control->isHidden() || (every_window::shownText(control).isEmpty() && !entries))
            continue;
        const QColor text = control->palette().color(control->foregroundRole());
        QColor ground = control->palette().color(control->backgroundRole());
        // A clear viewport (the Windows 11 style's) shows its list's frame, filled in Base.
        if (entries && ground.alpha() < 255)
            ground = list->palette().color(QPalette::Base);
        QVERIFY2(contrast(text, ground) >= readableContrast,
                 qPrintable(control->objectName() +
                            QStringLiteral(": %1 on %2").arg(text.name(), ground.name())));
    }
}

} // namespace

class TestStyleFit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        const int dpi = qEnvironmentVariableIntValue("EXPECTED_DPI");
        const QScreen* screen = QGuiApplication::primaryScreen();
        QCOMPARE(qRound(screen->logicalDotsPerInch() * screen->devicePixelRatio()), dpi);
    }

    void everyTextFitsAndIsReadable_data() {
        QTest::addColumn<QString>("style");
        QTest::addColumn<Qt::ColorScheme>("theme");
        const int percent = qRound(QGuiApplication::primaryScreen()->devicePixelRatio() * 100);
        for (const char* style : {"windowsvista", "windows11"}) {
            for (const auto& [theme, name] :
                 {std::pair{Qt::ColorScheme::Light, "light"}, {Qt::ColorScheme::Dark, "dark"}})
                QTest::addRow("%s, %s, %d %%", style, name, percent)
                    << QString::fromLatin1(style) << theme;
        }
    }
    void everyTextFitsAndIsReadable() {
        QFETCH(QString, style);
        QFETCH(Qt::ColorScheme, theme);
        QGuiApplication::styleHints()->setColorScheme(theme);
        QTRY_COMPARE(QGuiApplication::styleHints()->colorScheme(), theme);
        QApplication::setStyle(QStyleFactory::create(style));
        QCOMPARE(QApplication::style()->name(), style);

        ProgramUnderTest p;
        every_window::visitEveryWindow(p, [](const QWidget* window) {
            every_window::verifyNothingClipped(window);
            verifyEveryTextReadable(window);
        });
    }
};

QTEST_MAIN(TestStyleFit)
#include "tst_stylefit.moc"
