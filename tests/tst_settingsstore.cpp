// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/QtSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quorvane;

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    // A fresh folder for every test: QSettings caches what it has read, by file.
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_->path());
    }

    void savedValuesReadBackAcrossInstances() {
        QtSettingsStore first;
        QCOMPARE(first.get("Quorvane", "CFG", "left"), QString());
        first.save("Quorvane", "CFG", "left", "1200");
        first.save("Quorvane", "CFG", "width", "4560.5");
        const QtSettingsStore second;
        QCOMPARE(second.get("Quorvane", "CFG", "left"), QStringLiteral("1200"));
        QCOMPARE(second.get("Quorvane", "CFG", "width"), QStringLiteral("4560.5"));
        QCOMPARE(second.get("Quorvane", "CFG", "top"), QString());
        QCOMPARE(second.get("Other", "CFG", "left"), QString());
    }

    // The geometry reaches the file whole before the call returns, not entry by entry later.
    void entriesReachTheFileTogether() {
        QtSettingsStore store;
        store.save("Quorvane", "CFG", "left", "old");
        store.saveEntries("Quorvane", "CFG",
                          {{"left", "120"}, {"top", "240"}, {"height", "4800"}, {"width", "3600"}});
        QFile file(folder_->filePath("Quorvane/Quorvane.conf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        for (const char* entry : {"left=120", "top=240", "height=4800", "width=3600"})
            QVERIFY2(text.contains(entry), entry);
        QVERIFY(!text.contains("old"));
    }

    void fileThatIsNotSettingsReadsAsEmpty() {
        QDir(folder_->path()).mkpath("Quorvane");
        QFile file(folder_->filePath("Quorvane/Quorvane.conf"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("\0\xff garbage [[[ =\n left", 22));
        file.close();
        const QtSettingsStore store;
        QCOMPARE(store.get("Quorvane", "CFG", "left"), QString());
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
