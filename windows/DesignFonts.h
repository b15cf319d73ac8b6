// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace quorvane {

// The window designs name fonts that Linux rarely has; each is mapped to a free look-alike that
// the set-up installs. A substitution applies only where the named font is missing, so where it
// is present (as on Windows) nothing changes; where a look-alike is missing too, Qt's own
// fallback applies.
void installFontSubstitutions();

// A font of the design's family at `points`. Where the family is missing, its first installed
// substitute is named instead: Qt, handed a missing family, asks fontconfig for a fallback list
// even when a substitute is there, a search that costs more the more fonts a desktop has.
QFont designFont(const QString& family, qreal points);

// MS Sans Serif at 9.6 points, the font the test window's source list and the results window's
// frame are designed in.
QFont msSansSerifDesignFont();

} // namespace quorvane
