// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvane;

namespace {

// Not the program's own name: on Windows the store is the user's registry, which no folder
// redirects, and a test must not touch the user's settings.
const QString application = QStringLiteral("Quorvane store test");

#ifdef Q_OS_WIN
constexpr bool storeIsAFile = false;
#else
constexpr bool storeIsAFile = true;
#endif
constexpr char storeIsNoFile[] = "Windows keeps the settings in the registry, not in a file";

} // namespace

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    // A fresh folder for every test: QSettings caches what it has read, by file.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_->path());
        clearStore();
    }

    void cleanup() { clearStore(); }

    void savedValuesReadBackAcrossInstances() {
        QtSettingsStore first;
        QCOMPARE(first.get(application, "CFG", "left"), QString());
        first.save(application, "CFG", "left", "1200");
        first.save(application, "CFG", "width", "4560.5");
        const QtSettingsStore second;
        QCOMPARE(second.get(application, "CFG", "left"), QStringLiteral("1200"));
        QCOMPARE(second.get(application, "CFG", "width"), QStringLiteral("4560.5"));
        QCOMPARE(second.get(application, "CFG", "top"), QString());
        QCOMPARE(second.get("Other", "CFG", "left"), QString());
    }

    // The geometry reaches the file whole before the call returns, not entry by entry later.
    void entriesReachTheFileTogether() {
        if (!storeIsAFile)
            QSKIP(storeIsNoFile);
        QtSettingsStore store;
        store.save(application, "CFG", "left", "old");
        store.saveEntries(application, "CFG",
                          {{"left", "120"}, {"top", "240"}, {"height", "4800"}, {"width", "3600"}});
        QFile file(folder_->filePath(application + "/" + application + ".conf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const char* entry : {"left=120", "top=240", "height=4800", "width=3600"})
            QVERIFY2(text.contains(entry), entry);
        QVERIFY(!text.contains("old"));
    }

    void fileThatIsNotSettingsReadsAsEmpty() {
        if (!storeIsAFile)
            QSKIP(storeIsNoFile);
        QDir(folder_->path()).mkpath(application);
        QFile file(folder_->filePath(application + "/" + application + ".conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\0\xff garbage [[[ =\n left", 22));
        file.close();
        const QtSettingsStore store;
        QCOMPARE(store.get(application, "CFG", "left"), QString());
    }

private:
    static void clearStore() {
        QSettings(QSettings::NativeFormat, QSettings::UserScope, application, application).clear();
    }

    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
