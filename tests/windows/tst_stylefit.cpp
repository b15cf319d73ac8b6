// SPDX-License-Identifier: GPL-3.0-or-later
// The windows as Windows draws them, on Qt's Windows platform at the display scale the test is
// run at: under the Windows 10 and the Windows 11 style, light and dark, every text fits its
// control and stands out from its ground; under the Windows 10 style, whose frames are lines
// round each control, every frame shows whole on the screen.
#include "tests/fakes/EveryWindow.h"
#include "widgets/WholePixelFrameStyle.h"

#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleHints>
#include <QStyleOptionGroupBox>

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

// The style as the program sets it up: the one Qt picks, or here the one named.
void useStyle(const QString& name) {
    QApplication::setStyle(QStyleFactory::create(name));
    quorvane::useWholePixelFrames();
    const auto* proxy = qobject_cast<const QProxyStyle*>(QApplication::style());
    QCOMPARE((proxy != nullptr ? proxy->baseStyle() : QApplication::style())->name(), name);
}

enum class Side { Left, Top, Right, Bottom };

// The pixel `depth` pixels in from `side` of `area`, `along` pixels along that side.
QPoint pixelAt(const QRect& area, Side side, int along, int depth) {
    switch (side) {
    case Side::Left:
        return {area.left() + depth, area.top() + along};
    case Side::Top:
        return {area.left() + along, area.top() + depth};
    case Side::Right:
        return {area.right() - depth, area.top() + along};
    case Side::Bottom:
        return {area.left() + along, area.bottom() - depth};
    }
    Q_UNREACHABLE();
}

// Whether `side` of `area` shows on `shown` as a line: in one of its two outermost lines, most
// pixels stand out from the pixels beside them, inside and outside. Where an edge is missing,
// its line shows what lies inside the control.
bool edgeShows(const QImage& shown, const QRect& area, Side side) {
    const auto luminanceAt = [&shown](QPoint pixel) { return luminance(shown.pixelColor(pixel)); };
    const int length = side == Side::Left || side == Side::Right ? area.height() : area.width();
    constexpr int corner = 4;
    constexpr double standsOut = 0.1;
    for (const int depth : {0, 1}) {
        int standing = 0;
        for (int along = corner; along < length - corner; ++along) {
            const double line = luminanceAt(pixelAt(area, side, along, depth));
            const double inside = luminanceAt(pixelAt(area, side, along, depth + 2));
            const QPoint outsidePixel = pixelAt(area, side, along, depth - 1);
            const double outside =
                shown.rect().contains(outsidePixel) ? luminanceAt(outsidePixel) : inside;
            if (std::abs(line - inside) >= standsOut && std::abs(line - outside) >= standsOut)
                ++standing;
        }
        if (standing * 4 >= (length - 2 * corner) * 3)
            return true;
    }
    return false;
}

// The frame of `control`, in its own coordinates, with the sides it has; none for a control
// without a frame. A group box's top edge gives way to its caption.
std::pair<QRect, QList<Side>> frameOf(const QWidget* control) {
    const QList<Side> allSides{Side::Left, Side::Top, Side::Right, Side::Bottom};
    if (const auto* box = qobject_cast<const QLineEdit*>(control); box && box->hasFrame())
        return {box->rect(), allSides};
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(control);
        area && area->frameShape() != QFrame::NoFrame)
        return {area->rect(), allSides};
    if (qobject_cast<const QPushButton*>(control) != nullptr)
        return {control->rect(), allSides};
    if (const auto* group = qobject_cast<const QGroupBox*>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        option.text = group->title();
        const QRect frame = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                           QStyle::SC_GroupBoxFrame, group);
        return {frame, {Side::Left, Side::Right, Side::Bottom}};
    }
    return {};
}

// Every frame below `window` shows whole on the screen, each of its edges a line within the
// device pixels its control owns: those between the control's edges, each rounded.
void verifyEveryFrameWhole(QWidget* window) {
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->repaint();
    const QImage shown = window->screen()->grabWindow(window->winId()).toImage();
    const qreal scale = window->devicePixelRatio();
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const auto [frame, sides] = frameOf(control);
        if (!control->isVisible() || sides.isEmpty())
            continue;
        const QRectF exact(QPointF(control->mapTo(window, frame.topLeft())) * scale,
                           QSizeF(frame.size()) * scale);
        const QRect owned(QPoint(qRound(exact.left()), qRound(exact.top())),
                          QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1));
        for (const Side side : sides) {
            QVERIFY2(edgeShows(shown, owned, side),
                     qPrintable(control->objectName() +
                                QStringLiteral(": edge %1 of %2 %3 %4 %5 is not drawn")
                                    .arg(static_cast<int>(side))
                                    .arg(owned.x())
                                    .arg(owned.y())
                                    .arg(owned.width())
                                    .arg(owned.height())));
        }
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
        useStyle(style);

        ProgramUnderTest p;
        every_window::visitEveryWindow(p, [](const QWidget* window) {
            every_window::verifyNothingClipped(window);
            verifyEveryTextReadable(window);
        });
    }

    void everyFrameShowsWhole_data() {
        QTest::addColumn<Qt::ColorScheme>("theme");
        const int percent = qRound(QGuiApplication::primaryScreen()->devicePixelRatio() * 100);
        QTest::addRow("windowsvista, light, %d %%", percent) << Qt::ColorScheme::Light;
        QTest::addRow("windowsvista, dark, %d %%", percent) << Qt::ColorScheme::Dark;
    }
    void everyFrameShowsWhole() {
        QFETCH(Qt::ColorScheme, theme);
        QGuiApplication::styleHints()->setColorScheme(theme);
        QTRY_COMPARE(QGuiApplication::styleHints()->colorScheme(), theme);
        useStyle(QStringLiteral("windowsvista"));

        ProgramUnderTest p;
        every_window::visitEveryWindow(p, verifyEveryFrameWhole);
    }
};

QTEST_MAIN(TestStyleFit)
#include "tst_stylefit.moc"
