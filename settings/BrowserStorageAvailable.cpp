// SPDX-License-Identifier: GPL-3.0-or-later
// In a web page QSettings keeps its entries in the page's local storage, and would stop the
// program on the exception a browser raises where it refuses that storage or has no room in it:
// so the storage is tried first, with a write, where an exception can be caught.
#include "settings/StorageAvailable.h"

#include <emscripten/em_js.h>

namespace {

// clang-format off
EM_JS(bool, pageStorageWritable, (), {
    try {
        const probe = "quorvane-storage-probe";
        window.localStorage.setItem(probe, probe);
        window.localStorage.removeItem(probe);
        return true;
    } catch (refused) {
        return false;
    }
});
// clang-format on

} // namespace

namespace quorvane {

bool settingsStorageAvailable() {
    return pageStorageWritable();
}

} // namespace quorvane
