// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/DesignFonts.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPaintDevice>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace quorvane {
namespace {

const QString msSansSerif = QStringLiteral("MS Sans Serif");

QFont fontAt(const QString& family, qreal points) {
    QFont font(family);
    font.setPointSizeF(points);
    return font;
}

bool sameFamily(const QString& one, const QString& other) {
    return one.compare(other, Qt::CaseInsensitive) == 0;
}

// The first of `wanted` that is installed, spelt as the font database spells it; the first of
// `wanted` again when none is, for Qt's own fallback. Looked up among the installed families,
// not through fontconfig's aliases, which may answer for a family that is not there.
QString firstInstalled(const QStringList& wanted) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& family : wanted) {
        const auto found =
            std::find_if(installed.cbegin(), installed.cend(),
                         [&](const QString& name) { return sameFamily(name, family); });
        if (found != installed.cend())
            return *found;
    }
    return wanted.first();
}

// Whether `font` is drawn on `device` in its own family at the size asked for, not at a bitmap
// face's nearest size nor in a fallback.
bool drawnAsAsked(const QFont& font, const QPaintDevice& device) {
    const QFontInfo drawn(font);
    return sameFamily(drawn.family(), font.family()) &&
           drawn.pixelSize() == qRound(font.pointSizeF() * device.logicalDpiY() / 72.0);
}

QFont msSansSerifFont(qreal points, const QPaintDevice& device) {
    if (qFuzzyCompare(device.devicePixelRatio(), 1.0)) {
        const QFont design = designFont(msSansSerif, points);
        // A look-alike, named where MS Sans Serif is missing, is scalable.
        if (!sameFamily(design.family(), msSansSerif) || drawnAsAsked(design, device))
            return design;
    }
    const QStringList scalable =
        QStringList{QStringLiteral("Microsoft Sans Serif")} + QFont::substitutes(msSansSerif);
    return fontAt(firstInstalled(scalable), points);
}

// Whether `event` tells a widget that it may now be shown at another display scale. Qt 6.6
// brought an event of its own for it; before, a window met another scale only on another screen.
bool changesDisplayScale(const QEvent& event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return event.type() == QEvent::DevicePixelRatioChange;
#else
    return event.type() == QEvent::ScreenChangeInternal;
#endif
}

// Chooses a control's MS Sans Serif again, at the size it has, for the display scale it is now
// shown at. One follower serves every such control, and watches nothing else.
class MsSansSerifFollower : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (changesDisplayScale(*event)) {
            auto& control = static_cast<QWidget&>(*watched);
            control.setFont(msSansSerifFont(control.font().pointSizeF(), control));
        }
        return false;
    }
};

} // namespace

void installFontSubstitutions() {
    // A web page has no fonts but those the program carries: the look-alikes it needs, and the
    // characters it draws of DejaVu Sans, renamed as its licence asks of a cut-down face.
    QDirIterator carried(QStringLiteral(":/fonts"));
    while (carried.hasNext())
        QFontDatabase::addApplicationFont(carried.next());
    const QString dejaVuSans = QStringLiteral("DejaVu Sans");
    const QString carriedSans = QStringLiteral("Quorvane Sans");
    QFont::insertSubstitution(dejaVuSans, carriedSans);
    QFont::insertSubstitutions(msSansSerif,
                               {dejaVuSans, carriedSans, QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {dejaVuSans, carriedSans});
    QFont::insertSubstitutions(
        QStringLiteral("Comic Sans MS"),
        {QStringLiteral("Comic Neue"), QStringLiteral("Comic Neue Angular")});
}

QFont designFont(const QString& family, qreal points) {
    return fontAt(firstInstalled(QStringList{family} + QFont::substitutes(family)), points);
}

void useMsSansSerif(QWidget& control, qreal points) {
    static auto* const follower = new MsSansSerifFollower(qApp);
    control.setFont(msSansSerifFont(points, control));
    // Installed once: Qt keeps one entry for a filter installed again.
    control.installEventFilter(follower);
}

} // namespace quorvane
