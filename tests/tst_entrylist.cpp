// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EntryListModel.h"
#include "tests/fakes/PressLikeAPerson.h"
#include "tests/fakes/RecordingBridge.h"
#include "widgets/EntryList.h"
#include "widgets/EntryListAccessible.h"

#include <QAccessible>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QtPlugin>

// A static plugin is only registered if the program imports it. Without this line Qt would not
// find the bridge, and the tests that compare recorded events would see none.
Q_IMPORT_PLUGIN(RecordingBridgePlugin)

using namespace quorvane;

namespace {

// Both ends are included: numbered(1, 3) gives "1", "2", "3", and numbered(1, 0) gives an empty
// list, which the rows with nothing filled rely on.
QStringList numbered(int from, int to) {
    QStringList entries;
    for (int i = from; i <= to; ++i)
        entries.append(QString::number(i));
    return entries;
}

// What the screen shows of the list: its window's backing store, as the platform holds it, so
// rows moved as pixels are checked as the user sees them.
QImage onScreen(EntryList& list) {
    // Painting is done from the event loop, so pending events run for up to 50 ms first; otherwise
    // the grab could show the state before the last change.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return QGuiApplication::primaryScreen()->grabWindow(list.winId()).toImage();
}

// A list box with a model of its own, as the test window's lists show the engine's.
struct OwnModel {
    EntryListModel model;
};
// OwnModel comes first among the bases so that the model is built before EntryList receives a
// reference to it, and is destroyed after it. As a plain member it would be built too late. The
// using-declaration makes the model public again despite the private base.
class ModelledList : private OwnModel, public EntryList {
public:
    ModelledList()
        : EntryList(OwnModel::model) {}
    using OwnModel::model;
};

// Qt creates the interface at the first query and keeps it in its cache, which owns it. Later
// calls for the same list return the same pointer, so tests can compare pointers and must not
// delete them.
QAccessibleInterface* accessibleList(EntryList& list) {
    return QAccessible::queryAccessibleInterface(&list);
}

} // namespace

class TestEntryList : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { installEntryListAccessibility(); }
    // Runs before each data row too, and starting to record empties the record, so no row sees
    // events from the one before.
    void init() { RecordingBridge::startRecording(); }
    void cleanup() { RecordingBridge::stop(); }

    // Each change is made on a shown list, then compared with a list shown fresh in the state
    // the change should leave.
    void changesShowAsAFreshList_data() {
        QTest::addColumn<int>("removeFromTop");
        QTest::addColumn<int>("append");
        QTest::addColumn<int>("scrollTo");
        // Stands for the scroll bar's maximum, which is only known once the list is shown.
        const int end = -1;
        QTest::newRow("take the top entries") << 5 << 0 << 0;
        QTest::newRow("append below the view") << 0 << 30 << 0;
        QTest::newRow("append at the end follows it") << 0 << 30 << end;
        QTest::newRow("both, as a test runs") << 7 << 25 << end;
        QTest::newRow("take entries above a scrolled view") << 4 << 0 << 10;
        QTest::newRow("take every entry") << 40 << 0 << 0;
    }
    // Events are processed after each single change, so the list repaints step by step and errors
    // from moving rows as pixels can add up. A second list, filled at once with the expected
    // entries, gives the picture to match.
    void changesShowAsAFreshList() {
        QFETCH(int, removeFromTop);
        QFETCH(int, append);
        QFETCH(int, scrollTo);
        ModelledList changed;
        changed.resize(150, 200);
        changed.model.replace(numbered(1, 40));
        changed.show();
        QVERIFY(QTest::qWaitForWindowExposed(&changed));
        QScrollBar* scroll = changed.verticalScrollBar();
        scroll->setValue(scrollTo < 0 ? scroll->maximum() : scrollTo);
        for (int i = 0; i < removeFromTop; ++i) {
            changed.model.removeTop();
            QCoreApplication::processEvents();
        }
        for (int i = 0; i < append; ++i) {
            changed.model.append(QString::number(100 + i));
            QCoreApplication::processEvents();
        }
        // Taking 7 and appending 25 leaves "8" to "40" followed by "100" to "124", 58 entries in
        // all.
        QStringList expected = numbered(removeFromTop + 1, 40);
        for (int i = 0; i < append; ++i)
            expected.append(QString::number(100 + i));
        QCOMPARE(changed.count(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(changed.at(i), expected.at(i));
        const qsizetype first = changed.firstVisible();
        // Entries taken above the view must not move what is seen: scrolled to row 10 with 4
        // taken, the first visible row is 6. The rows starting at the top or the end have no such
        // fixed result and are skipped.
        if (scrollTo > 0)
            QCOMPARE(first, qsizetype(scrollTo - removeFromTop));

        ModelledList fresh;
        fresh.resize(150, 200);
        fresh.model.replace(expected);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QScrollBar* freshScroll = fresh.verticalScrollBar();
        // A list scrolled to its end must still be at the end after the change, so the fresh one
        // goes to its own maximum; otherwise it takes over the first row of the changed list.
        freshScroll->setValue(scrollTo < 0 ? freshScroll->maximum() : static_cast<int>(first));
        QCOMPARE(fresh.firstVisible(), first);
        QCOMPARE(onScreen(changed), onScreen(fresh));
    }

    void clickEmpties() {
        ModelledList list;
        list.model.replace(numbered(1, 3));
        connect(&list, &EntryList::clicked, &list.model, &EntryListModel::clear);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The viewport covers the list's inner area and is the widget that receives the mouse
        // there, so the press is aimed at it.
        pressLikeAPerson(list.viewport());
        QCOMPARE(list.count(), 0);
    }

    // Entries a tool has already looked at keep answering for the same entry, or are gone with
    // it; the others are read fresh.
    void itemsFollowEveryChange_data() {
        QTest::addColumn<int>("filled");
        QTest::addColumn<int>("removeFromTop");
        QTest::addColumn<int>("append");
        QTest::newRow("empty") << 0 << 0 << 0;
        QTest::newRow("one entry") << 1 << 0 << 0;
        QTest::newRow("the last entry taken") << 1 << 1 << 0;
        QTest::newRow("one appended to an empty list") << 0 << 0 << 1;
        QTest::newRow("top entries taken, others appended") << 10 << 3 << 4;
        QTest::newRow("the longest list, as a test runs") << 32767 << 2 << 2;
    }
    void itemsFollowEveryChange() {
        QFETCH(int, filled);
        QFETCH(int, removeFromTop);
        QFETCH(int, append);
        ModelledList list;
        list.model.replace(numbered(1, filled));
        QAccessibleInterface* accessible = accessibleList(list);
        QCOMPARE(accessible->role(), QAccessible::List);
        QCOMPARE(accessible->childCount(), filled);
        // A tool reads the top entries and the last before the change.
        QList<QAccessibleInterface*> seen;
        // Short lists make some of these rows invalid or name one twice: an empty list gives -1
        // for the last, and a list of one gives 0 again. The conditions keep each existing item
        // once.
        for (const int row : {0, 1, 2, 3, 4, 5, filled - 1}) {
            if (row >= 0 && row < filled && !seen.contains(accessible->child(row)))
                seen.append(accessible->child(row));
        }
        QStringList seenTexts;
        for (QAccessibleInterface* item : seen)
            seenTexts.append(item->text(QAccessible::Name));
        // Items of removed entries may be deleted, so their pointers cannot be asked anything
        // afterwards. An id can still be looked up, and gives null once its interface is gone.
        QList<QAccessible::Id> seenIds;
        for (QAccessibleInterface* item : seen)
            seenIds.append(QAccessible::uniqueId(item));

        QStringList expected = numbered(1, filled);
        for (int i = 0; i < removeFromTop; ++i) {
            list.model.removeTop();
            expected.removeFirst();
        }
        for (int i = 0; i < append; ++i) {
            list.model.append(QStringLiteral("new %1").arg(i));
            expected.append(QStringLiteral("new %1").arg(i));
        }

        QCOMPARE(accessible->childCount(), expected.size());
        for (int row = 0; row < expected.size(); ++row) {
            QAccessibleInterface* item = accessible->child(row);
            QCOMPARE(item->text(QAccessible::Name), expected.at(row));
            QCOMPARE(item->role(), QAccessible::ListItem);
            QCOMPARE(item->parent(), accessible);
            QCOMPARE(accessible->indexOfChild(item), row);
        }
        QVERIFY(accessible->child(int(expected.size())) == nullptr);
        // With 10 filled, 3 taken and 4 appended, the items seen were "1" to "6" and "10". The
        // first three must be gone, "4" must now be child 0 and "10" child 6, each still the same
        // object. No text occurs twice, so indexOf finds the right row.
        for (qsizetype i = 0; i < seen.size(); ++i) {
            QAccessibleInterface* stillThere = QAccessible::accessibleInterface(seenIds.at(i));
            const qsizetype row = expected.indexOf(seenTexts.at(i));
            if (row < 0) {
                QVERIFY2(stillThere == nullptr, qPrintable(seenTexts.at(i)));
            } else {
                QCOMPARE(stillThere, seen.at(i));
                QCOMPARE(accessible->indexOfChild(stillThere), int(row));
                QCOMPARE(stillThere->text(QAccessible::Name), seenTexts.at(i));
            }
        }
    }

    void clearingDropsEveryItem() {
        ModelledList list;
        list.model.replace(numbered(1, 5));
        QAccessibleInterface* accessible = accessibleList(list);
        const QAccessible::Id second = QAccessible::uniqueId(accessible->child(1));
        // Drops the events of filling the list. Only the second entry was looked at, so clearing
        // five entries must announce just that one, by its text "2".
        RecordingBridge::clear();
        list.model.clear();
        QCOMPARE(accessible->childCount(), 0);
        QVERIFY(accessible->child(0) == nullptr);
        QVERIFY(QAccessible::accessibleInterface(second) == nullptr);
        QCOMPARE(RecordingBridge::describe(), QStringList{"ObjectDestroyed 2"});
    }

    // Removing an entry a tool knows of tells of it going while it can still be read; appended
    // entries are announced by their rows, one event for one entry or a whole list.
    void changesAreAnnounced() {
        ModelledList list;
        QAccessibleInterface* accessible = accessibleList(list);
        list.model.replace(numbered(1, 3));
        QCOMPARE(RecordingBridge::describe(), QStringList{"TableModelChanged rows 0-2"});
        QCOMPARE(RecordingBridge::recorded().last().interface, accessible);
        // Looking at the child makes the entry known. The removal further down has no such look
        // before it and must stay silent.
        accessible->child(0);
        RecordingBridge::clear();
        list.model.removeTop();
        list.model.append(QStringLiteral("9"));
        // The number after ObjectDestroyed is the entry's text, while the table event gives rows.
        // Of three entries two remain, so the appended one is at row 2.
        QCOMPARE(RecordingBridge::describe(),
                 (QStringList{"ObjectDestroyed 1", "TableModelChanged rows 2-2"}));
        RecordingBridge::clear();
        list.model.removeTop();
        QVERIFY2(RecordingBridge::describe().isEmpty(), "no tool knew the entry");
    }

    // The keyboard browses the entries; the view keeps the entry in sight, and a screen reader
    // hears of each entry the keyboard lands on. A current row of -1 stands for one page down.
    void keysBrowseTheEntries_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("current");
        const int onePage = -1;
        QTest::newRow("focus lands on the top entry in view") << QList<int>{} << 0;
        QTest::newRow("down twice") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2;
        QTest::newRow("up stops at the top") << QList<int>{Qt::Key_Up} << 0;
        QTest::newRow("end") << QList<int>{Qt::Key_End} << 99;
        QTest::newRow("down stops at the end") << QList<int>{Qt::Key_End, Qt::Key_Down} << 99;
        QTest::newRow("home after end") << QList<int>{Qt::Key_End, Qt::Key_Home} << 0;
        QTest::newRow("a page down") << QList<int>{Qt::Key_PageDown} << onePage;
        QTest::newRow("a page down and up") << QList<int>{Qt::Key_PageDown, Qt::Key_PageUp} << 0;
    }
    void keysBrowseTheEntries() {
        QFETCH(QList<int>, keys);
        QFETCH(int, current);
        ModelledList list;
        list.resize(150, 200);
        list.model.replace(numbered(1, 100));
        list.show();
        // Keyboard focus needs an active window, so waiting for exposure alone would not be enough
        // here.
        QVERIFY(QTest::qWaitForWindowActive(&list));
        // A page is the number of whole rows that fit, which depends on the font and so is
        // measured: a viewport of 196 pixels with rows of 16 would give row 12.
        if (current < 0)
            current = list.viewport()->height() / list.visualRect(0).height();
        list.setFocus();
        for (const int key : keys)
            QTest::keyClick(&list, Qt::Key(key));
        QCoreApplication::processEvents();

        QCOMPARE(list.current(), qsizetype(current));
        QVERIFY(list.viewport()->rect().contains(list.visualRect(current)));
        QAccessibleInterface* item = accessibleList(list)->child(current);
        QVERIFY(item->state().focused);
        QCOMPARE(accessibleList(list)->focusChild(), item);
        const QStringList events = RecordingBridge::describe();
        QVERIFY(!events.isEmpty());
        // Only the last event is compared, because each key on the way may add its own; what
        // counts is that the reader ends on the current entry.
        QCOMPARE(events.last(), "Focus " + list.model.at(current));
    }

    void keyboardStaysOnItsEntryAsTheListChanges() {
        ModelledList list;
        list.model.replace(numbered(1, 10));
        list.show();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.setFocus();
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(&list, Qt::Key_Down);
        // Five steps down from row 0 reach row 5, which holds "6". With two entries taken above it
        // the current row must drop to 3 to stay on "6".
        list.model.removeTop();
        list.model.removeTop();
        QCOMPARE(list.current(), qsizetype(3));
        QCOMPARE(list.at(list.current()), "6");
        list.model.clear();
        QCOMPARE(list.current(), qsizetype(-1));
        // A key in an empty list must not make a row current, since there is no entry to land on.
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.current(), qsizetype(-1));
        QVERIFY(accessibleList(list)->focusChild() == nullptr);
    }

    void pointsFindTheEntryDrawnThere() {
        ModelledList list;
        list.resize(150, 200);
        list.model.replace(numbered(1, 100));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // The rows have just moved up by one, so the rectangles asked for next must already match
        // the new positions.
        list.model.removeTop();
        QAccessibleInterface* accessible = accessibleList(list);
        for (const int row : {0, 3}) {
            QAccessibleInterface* item = accessible->child(row);
            const QRect shown = item->rect();
            QVERIFY(!shown.isEmpty());
            QVERIFY(!item->state().invisible);
            // Accessible rectangles and points are both in screen coordinates, so an item's centre
            // can be passed back unchanged and must lead to the same item.
            QCOMPARE(accessible->childAt(shown.center().x(), shown.center().y()), item);
        }
        // Row 90 lies far below what 200 pixels can show. Such an item exists and can be read, but
        // has an empty rectangle and is marked as offscreen.
        QAccessibleInterface* below = accessible->child(90);
        QVERIFY(below->rect().isEmpty());
        QVERIFY(below->state().offscreen);
        const QRect whole = accessible->rect();
        QVERIFY(accessible->childAt(whole.right() + 5, whole.top()) == nullptr);
    }
};

QTEST_MAIN(TestEntryList)
#include "tst_entrylist.moc"
