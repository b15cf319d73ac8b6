// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/QtSettingsStore.h"

#include "settings/StorageAvailable.h"

#include <QSettings>

namespace quorvane {
namespace {

QString keyPath(const QString& section, const QString& key) {
    return section + u'/' + key;
}

} // namespace

QString QtSettingsStore::get(const QString& application, const QString& section,
                             const QString& key) const {
    if (!settingsStorageAvailable())
        return {};
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, application, application);
    const QVariant value = store.value(keyPath(section, key));
    return value.canConvert<QString>() ? value.toString() : QString();
}

// A store that cannot be written (a read-only folder, a full disk) keeps its old values; the
// test's results are shown all the same. QSettings writes its file atomically when it syncs, so
// the entries are set first and synced once.
void QtSettingsStore::saveEntries(const QString& application, const QString& section,
                                  const Entries& entries) {
    if (!settingsStorageAvailable())
        return;
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application, application);
    for (const auto& [key, value] : entries)
        store.setValue(keyPath(section, key), value);
    store.sync();
}

} // namespace quorvane
