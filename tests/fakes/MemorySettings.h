// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SettingsStore.h"

#include <QMap>
#include <QStringList>

// A settings store kept in memory, keyed "application/section/key".
class MemorySettings final : public quorvane::SettingsStore {
public:
    QString get(const QString& application, const QString& section,
                const QString& key) const override {
        return values.value(path(application, section, key));
    }
    void save(const QString& application, const QString& section, const QString& key,
              const QString& value) override {
        values.insert(path(application, section, key), value);
        savedKeys.append(key);
    }

    static QString path(const QString& application, const QString& section, const QString& key) {
        return application + u'/' + section + u'/' + key;
    }

    QMap<QString, QString> values;
    QStringList savedKeys;
};
