// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/DesignFonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace quorvane {
namespace {

// The design family if it is installed, else its first installed substitute, spelt as the
// font database spells it; the design family again when none is, for Qt's own fallback. Looked
// up among the installed families, not through fontconfig's aliases, which may answer for a
// family that is not there.
QString installedFamily(const QString& designFamily) {
    const QStringList installed = QFontDatabase::families();
    for (const QString& wanted : QStringList{designFamily} + QFont::substitutes(designFamily)) {
        const auto found =
            std::find_if(installed.cbegin(), installed.cend(), [&](const QString& family) {
                return family.compare(wanted, Qt::CaseInsensitive) == 0;
            });
        if (found != installed.cend())
            return *found;
    }
    return designFamily;
}

} // namespace

void installFontSubstitutions() {
    // A web page has no fonts but Qt's own: the program carries the look-alikes it needs there.
    QDirIterator carried(QStringLiteral(":/fonts"));
    while (carried.hasNext())
        QFontDatabase::addApplicationFont(carried.next());
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Comic Sans MS"),
        {QStringLiteral("Comic Neue"), QStringLiteral("Comic Neue Angular")});
}

QFont designFont(const QString& family, qreal points) {
    QFont font(installedFamily(family));
    font.setPointSizeF(points);
    return font;
}

QFont msSansSerifDesignFont() {
    return designFont(QStringLiteral("MS Sans Serif"), 9.6);
}

} // namespace quorvane
