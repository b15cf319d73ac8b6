// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// The window designs name fonts that Linux rarely has; each is mapped to a free look-alike that
// the set-up installs. Where one is missing too, Qt's own fallback applies.
void installFontSubstitutions();

} // namespace quorvane
