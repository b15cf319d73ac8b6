// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SettingsStore.h"

namespace quorvane {

// The per-user settings store: QSettings in the platform's native place for the user, one
// store per application, a group per section.
class QtSettingsStore final : public SettingsStore {
public:
    QString get(const QString& application, const QString& section,
                const QString& key) const override;
    void saveEntries(const QString& application, const QString& section,
                     const Entries& entries) override;
};

} // namespace quorvane
