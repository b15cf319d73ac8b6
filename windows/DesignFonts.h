// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

class QWidget;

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

// The size the test window's source list and the results window's frame are designed in.
inline constexpr qreal msSansSerifDesignPoints = 9.6;

// Gives `control` MS Sans Serif at `points`, the face of the test window's source list and the
// results window's frame, and gives it again whenever the control comes to be shown at another
// display scale. On Windows that face is a bitmap font with a few sizes, which Qt can only draw
// scaled as enlarged square pixels. So wherever it would be drawn scaled, on a display scaled
// from 100 % or at a size the face lacks, the font is its scalable twin, Microsoft Sans Serif,
// or where that is missing too, MS Sans Serif's look-alike.
void useMsSansSerif(QWidget& control, qreal points);

} // namespace quorvane
