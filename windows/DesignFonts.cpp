// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/DesignFonts.h"

#include <QFont>
#include <QStringList>

namespace quorvane {

void installFontSubstitutions() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Comic Sans MS"),
        {QStringLiteral("Comic Neue"), QStringLiteral("Comic Neue Angular")});
}

QFont msSansSerifDesignFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.6);
    return font;
}

} // namespace quorvane
