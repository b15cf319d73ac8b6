// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace quorvane {

// A per-user store of text values addressed by application, section and key.
class SettingsStore {
public:
    // Keys and their values, in the order they are set.
    using Entries = QList<std::pair<QString, QString>>;

    virtual ~SettingsStore() = default;
    // A missing entry yields the empty text.
    virtual QString get(const QString& application, const QString& section,
                        const QString& key) const = 0;
    // Sets the entries in order and writes them in one piece: whoever reads the store, this
    // program later or another copy of it, finds all of them or none.
    virtual void saveEntries(const QString& application, const QString& section,
                             const Entries& entries) = 0;

    void save(const QString& application, const QString& section, const QString& key,
              const QString& value) {
        saveEntries(application, section, {{key, value}});
    }
};

} // namespace quorvane
