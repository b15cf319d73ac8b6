// SPDX-License-Identifier: GPL-3.0-or-later
// Saves the test window's four geometry entries through the program's settings store, or prints
// them as the store reads them back, so that a test can hold both against the registry.
//   settings_probe save APPLICATION LEFT TOP HEIGHT WIDTH
//   settings_probe get APPLICATION
#include "settings/QtSettingsStore.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace {

const QStringList geometryKeys{"left", "top", "height", "width"};

int save(const QString& application, const QStringList& values) {
    quorvane::SettingsStore::Entries entries;
    for (qsizetype index = 0; index < geometryKeys.size(); ++index)
        entries.push_back({geometryKeys[index], values[index]});
    quorvane::QtSettingsStore().saveEntries(application, "CFG", entries);
    return 0;
}

int print(const QString& application) {
    const quorvane::QtSettingsStore store;
    QStringList values;
    for (const QString& key : geometryKeys)
        values << store.get(application, "CFG", key);
    QTextStream(stdout) << values.join(' ') << '\n';
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 7 && arguments[1] == "save")
        return save(arguments[2], arguments.mid(3));
    if (arguments.size() == 3 && arguments[1] == "get")
        return print(arguments[2]);
    QTextStream(stderr) << "usage: settings_probe save APPLICATION LEFT TOP HEIGHT WIDTH\n"
                           "       settings_probe get APPLICATION\n";
    return 2;
}
