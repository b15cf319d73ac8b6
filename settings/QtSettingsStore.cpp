// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSettingsStore.h"

#include <QSettings>

namespace quorvane {
namespace {

QString keyPath(const QString& section, const QString& key) {
    return section + u'/' + key;
}

} // namespace

QString QtSettingsStore::get(const QString& application, const QString& section,
                             const QString& key) const {
    const QSettings store(QSettings::NativeFormat, QSettings::UserScope, application, application);
    const QVariant value = store.value(keyPath(section, key));
    return value.canConvert<QString>() ? value.toString() : QString();
}

// A store that cannot be written (a read-only folder, a full disk) keeps its old values; the
// test's results are shown all the same.
void QtSettingsStore::save(const QString& application, const QString& section, const QString& key,
                           const QString& value) {
    QSettings store(QSettings::NativeFormat, QSettings::UserScope, application, application);
    store.setValue(keyPath(section, key), value);
}

} // namespace quorvane
