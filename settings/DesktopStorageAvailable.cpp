// SPDX-License-Identifier: GPL-3.0-or-later
// On a desktop QSettings always has its place; a write that fails leaves the old values.
#include "settings/StorageAvailable.h"

namespace quorvane {

bool settingsStorageAvailable() {
    return true;
}

} // namespace quorvane
