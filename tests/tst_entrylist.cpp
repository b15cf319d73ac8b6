// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntryList.h"

#include <QScreen>
#include <QScrollBar>
#include <QTest>

using namespace quorvane;

namespace {

QStringList numbered(int from, int to) {
    QStringList entries;
    for (int i = from; i <= to; ++i)
        entries.append(QString::number(i));
    return entries;
}

// What the screen shows of the list: its window's backing store, as the platform holds it, so
// rows moved as pixels are checked as the user sees them.
QImage onScreen(EntryList& list) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return QGuiApplication::primaryScreen()->grabWindow(list.winId()).toImage();
}

} // namespace

class TestEntryList : public QObject {
    Q_OBJECT

private slots:
    // Each change is made on a shown list, then compared with a list shown fresh in the state
    // the change should leave.
    void changesShowAsAFreshList_data() {
        QTest::addColumn<int>("removeFromTop");
        QTest::addColumn<int>("append");
        QTest::addColumn<int>("scrollTo");
        const int end = -1;
        QTest::newRow("take the top entries") << 5 << 0 << 0;
        QTest::newRow("append below the view") << 0 << 30 << 0;
        QTest::newRow("append at the end follows it") << 0 << 30 << end;
        QTest::newRow("both, as a test runs") << 7 << 25 << end;
        QTest::newRow("take entries above a scrolled view") << 4 << 0 << 10;
        QTest::newRow("take every entry") << 40 << 0 << 0;
    }
    void changesShowAsAFreshList() {
        QFETCH(int, removeFromTop);
        QFETCH(int, append);
        QFETCH(int, scrollTo);
        EntryList changed;
        changed.resize(150, 200);
        changed.appendEntries(numbered(1, 40));
        changed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&changed));
        QScrollBar* scroll = changed.verticalScrollBar();
        scroll->setValue(scrollTo < 0 ? scroll->maximum() : scrollTo);
        for (int i = 0; i < removeFromTop; ++i) {
            changed.removeAt(0);
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < append; ++i) {
            changed.append(QString::number(100 + i));
            QCoreApplication::processEvents();
        }
        QStringList expected = numbered(removeFromTop + 1, 40);
        for (int i = 0; i < append; ++i)
            expected.append(QString::number(100 + i));
        QCOMPARE(changed.count(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(changed.at(i), expected.at(i));
        const qsizetype first = changed.firstVisible();
        if (scrollTo > 0)
            QCOMPARE(first, qsizetype(scrollTo - removeFromTop));

        EntryList fresh;
        fresh.resize(150, 200);
        fresh.appendEntries(expected);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QScrollBar* freshScroll = fresh.verticalScrollBar();
        freshScroll->setValue(scrollTo < 0 ? freshScroll->maximum() : static_cast<int>(first));
        QCOMPARE(fresh.firstVisible(), first);
        QCOMPARE(onScreen(changed), onScreen(fresh));
    }

    void clickEmpties() {
        EntryList list;
        list.appendEntries(numbered(1, 3));
        connect(&list, &EntryList::clicked, &list, &EntryList::clear);
        list.show();
        QTest::mouseClick(list.viewport(), Qt::LeftButton);
        QCOMPARE(list.count(), 0);
    }
};

QTEST_MAIN(TestEntryList)
#include "tst_entrylist.moc"
