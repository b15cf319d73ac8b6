// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorvane {

// Whether the user's settings store can be read and written now. A desktop's always can; a
// browser may refuse its storage to a page (a private window, storage blocked for the site, no
// room left), and the program then runs without keeping anything.
bool settingsStorageAvailable();

} // namespace quorvane
