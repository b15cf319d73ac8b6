// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's offscreen platform on Windows has no font configuration: for the generic "Sans Serif" it
// would take whichever family of its font folder sorts first. Under test that is DejaVu Sans, as
// fontconfig makes it on Linux, so that the windows are measured alike on both.
#include <QCoreApplication>
#include <QFont>

namespace {

void sansSerifIsDejaVuSans() {
    QFont::insertSubstitution(QStringLiteral("Sans Serif"), QStringLiteral("DejaVu Sans"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(sansSerifIsDejaVuSans)
