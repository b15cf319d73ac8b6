// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EntryListModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <cstdlib>
#include <new>

namespace {

// Armed, the next allocation through operator new fails, as when memory runs out; not while
// the views hear of a change, whose own allocations are theirs.
bool failNextAllocation = false;
bool viewsHearing = false;

} // namespace

void* operator new(std::size_t size) {
    if (failNextAllocation && !viewsHearing) {
        failNextAllocation = false;
        throw std::bad_alloc();
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

using namespace quorvane;

namespace {

enum class Change { Append, RemoveTop, Replace };

void make(EntryListModel& model, Change change) {
    switch (change) {
    case Change::Append:
        model.append(QStringLiteral("new"));
        break;
    case Change::RemoveTop:
        model.removeTop();
        break;
    case Change::Replace:
        model.replace({QStringLiteral("x"), QStringLiteral("y")});
        break;
    }
}

// Makes the change with the first allocation failing; returns whether memory ran out.
bool makeRunningOutOfMemory(EntryListModel& model, Change change) {
    failNextAllocation = true;
    viewsHearing = false;
    bool ranOut = false;
    try {
        make(model, change);
    } catch (const std::bad_alloc&) {
        ranOut = true;
    }
    failNextAllocation = false;
    return ranOut;
}

QStringList numbered(int count) {
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries.append(QString::number(i));
    return entries;
}

// While the model tells its views of a change, allocations cannot fail: the first connection
// to each signal pauses the failure, the last connection to a signal that a change begins
// resumes it. Connect before and after every other connection.
void pauseWhileViewsHear(EntryListModel& model) {
    const auto pause = [] { viewsHearing = true; };
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, &model, pause);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &model, pause);
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model, pause);
    QObject::connect(&model, &QAbstractItemModel::rowsRemoved, &model, pause);
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, &model, pause);
    QObject::connect(&model, &QAbstractItemModel::modelReset, &model, pause);
}
void resumeOnceViewsHeard(EntryListModel& model) {
    const auto resume = [] { viewsHearing = false; };
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, &model, resume);
    QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, &model, resume);
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, &model, resume);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestEntryListModel : public QObject {
    Q_OBJECT

private slots:
    // Every kind of change, checked by Qt's model tester as it happens.
    void changesKeepTheModelConsistent() {
        EntryListModel model;
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.replace(numbered(3));
        model.append(QStringLiteral("4"));
        model.removeTop();
        model.removeTop();
        model.append(QStringLiteral("5"));
        QCOMPARE(model.entries(), QStringList({"3", "4", "5"}));
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.data(model.index(2)).toString(), QStringLiteral("5"));
        QCOMPARE(model.top(), QStringLiteral("3"));
        model.clear();
        QVERIFY(model.isEmpty());
        model.removeTop();
        QCOMPARE(model.top(), QString());
    }

    // Memory runs out during a change, as many times as the change allocates anew; each time the
    // list is as it was and every change the views were told of began and ended; the retry the
    // error prompt offers then succeeds. Taking the top entry allocates nothing.
    void runningOutOfMemoryLeavesTheListAsItWas_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("canRunOut");
        QTest::newRow("append") << Change::Append << true;
        QTest::newRow("remove the top") << Change::RemoveTop << false;
        QTest::newRow("replace") << Change::Replace << true;
    }
    void runningOutOfMemoryLeavesTheListAsItWas() {
        QFETCH(Change, change);
        QFETCH(bool, canRunOut);
        EntryListModel model;
        pauseWhileViewsHear(model);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QList<QSignalSpy*> spies{
            new QSignalSpy(&model, &QAbstractItemModel::rowsAboutToBeInserted),
            new QSignalSpy(&model, &QAbstractItemModel::rowsInserted),
            new QSignalSpy(&model, &QAbstractItemModel::rowsAboutToBeRemoved),
            new QSignalSpy(&model, &QAbstractItemModel::rowsRemoved),
            new QSignalSpy(&model, &QAbstractItemModel::modelAboutToBeReset),
            new QSignalSpy(&model, &QAbstractItemModel::modelReset)};
        resumeOnceViewsHeard(model);
        const auto beginsAndEndsMatch = [&spies] {
            for (qsizetype begin = 0; begin < spies.size(); begin += 2) {
                if (spies.at(begin)->count() != spies.at(begin + 1)->count())
                    return false;
            }
            return true;
        };
        int timesRanOut = 0;
        // Enough entries for appends to fill the deque's block and need a new one.
        for (int round = 0; round < 100; ++round) {
            model.replace(numbered(round));
            const QStringList before = model.entries();
            const bool ranOut = makeRunningOutOfMemory(model, change);
            QVERIFY(beginsAndEndsMatch());
            if (!ranOut)
                continue;
            ++timesRanOut;
            QCOMPARE(model.entries(), before);
            QCOMPARE(model.rowCount(), before.size());
            make(model, change);
            QVERIFY(beginsAndEndsMatch());
            QVERIFY(model.entries() != before);
        }
        qDeleteAll(spies);
        QCOMPARE(timesRanOut > 0, canRunOut);
    }
};

QTEST_GUILESS_MAIN(TestEntryListModel)
#include "tst_entrylistmodel.moc"
