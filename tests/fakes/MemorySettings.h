// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SettingsStore.h"

#include <QMap>
#include <QStringList>

// A settings store kept in memory, keyed "application/section/key".
class MemorySettings final : public quorvane::SettingsStore {
public:
    QString get(const QString& application, const QString& section,
                const QString& key) const override {
        return values.value(path(application, section, key));
    }
    void saveEntries(const QString& application, const QString& section,
                     const Entries& entries) override {
        QStringList keys;
        for (const auto& [key, value] : entries) {
            values.insert(path(application, section, key), value);
            keys.append(key);
        }
        writes.append(keys);
    }

    static QString path(const QString& application, const QString& section, const QString& key) {
        return application + u'/' + section + u'/' + key;
    }

    QMap<QString, QString> values;
    // The keys of each write, in the order they were set.
    QList<QStringList> writes;
};
