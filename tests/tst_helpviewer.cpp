// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/HelpViewer.h"

#include "tests/fakes/NestedLoopWatch.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using quorvane::HelpViewer;

namespace {

// Opens small linked help pages in a real viewer window and drives it by keyboard, actions and
// context menu, then checks where the program searches for its help file. The viewer tests share
// one temporary folder and write the same two pages anew before opening them. The search test uses
// a folder of its own for each row and points the XDG variables at it before asking for the
// default folders.
void writeFile(const QString& path, const QByteArray& text) {
    // Opening a file for writing does not create its folders, and the search rows need some such
    // as first/quorvane.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    // A failed check returns from this helper only. The calling test is marked as failed but
    // carries on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), text.size());
}

} // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT

    QTemporaryDir folder_;

    // A help file with one link, to a second page that links back to the first.
    QString linkedHelpFile() {
        // The page is HTML in spite of its suffix. Both links are relative, so the two files must
        // lie in the same folder.
        writeFile(folder_.filePath("Quorvane.hlp"),
                  "<html><body><p><a href=\"keys.html\">Keys</a></p></body></html>");
        writeFile(folder_.filePath("keys.html"),
                  "<html><body><p><a href=\"Quorvane.hlp\">Contents</a></p></body></html>");
        return folder_.filePath("Quorvane.hlp");
    }

    // The file name alone is compared because the temporary folder's path differs from run to run.
    static QString shownPage(const HelpViewer& viewer) { return viewer.source().fileName(); }

private slots:
    // When this check fails, Qt Test runs none of the tests, which would otherwise write to a
    // folder that does not exist.
    void initTestCase() { QVERIFY(folder_.isValid()); }

    void closesOnKey_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers();
        QTest::newRow("Ctrl+W") << Qt::Key_W << Qt::KeyboardModifiers(Qt::ControlModifier);
    }

    void closesOnKey() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        HelpViewer viewer;
        viewer.open(linkedHelpFile());
        // Keys are sent once the window is active, as shortcuts such as Ctrl+W depend on the
        // active window.
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        QTest::keyClick(&viewer, key, modifiers);
        QTRY_VERIFY(!viewer.isVisible());
    }

    void backAndForwardRetraceFollowedLinks() {
        HelpViewer viewer;
        viewer.open(linkedHelpFile());
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        auto* back = viewer.findChild<QAction*>("helpBack");
        auto* forward = viewer.findChild<QAction*>("helpForward");
        QVERIFY(back != nullptr && forward != nullptr);
        // With only the first page opened there is no history in either direction.
        QVERIFY(!back->isEnabled() && !forward->isEnabled());

        // Tab reaches the link, Enter follows it, as a keyboard user reads the help.
        QTest::keyClick(&viewer, Qt::Key_Tab);
        QTest::keyClick(&viewer, Qt::Key_Return);
        QTRY_COMPARE(shownPage(viewer), "keys.html");
        QVERIFY(back->isEnabled() && !forward->isEnabled());

        // Going back moves the current page onto the forward side: Back has nothing left, while
        // Forward leads to keys.html again.
        QTest::keyClick(&viewer, Qt::Key_Left, Qt::AltModifier);
        QTRY_COMPARE(shownPage(viewer), "Quorvane.hlp");
        QVERIFY(!back->isEnabled() && forward->isEnabled());

        forward->trigger();
        QCOMPARE(shownPage(viewer), "keys.html");
        QVERIFY(back->isEnabled() && !forward->isEnabled());
    }

    void contextMenuOffersBackAndForward() {
        HelpViewer viewer;
        viewer.open(linkedHelpFile());
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        const NestedLoopWatch loops;
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                viewer.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&viewer, &event);
        // The menu pops up and the event returns: the choice comes from the running event loop.
        const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QStringList offered;
        for (const QAction* action : menu->actions())
            offered << action->objectName();
        QVERIFY2(offered.contains("helpBack") && offered.contains("helpForward"),
                 qPrintable(offered.join(',')));
        menu->close();
        QTRY_VERIFY(menu.isNull());
        QCOMPARE(loops.deepestNesting(), 0);
    }

    // Where the help file is placed, relative to the temporary data folders.
    void findsHelpFileInStandardDataFolders_data() {
        QTest::addColumn<QString>("placed");
        QTest::addColumn<bool>("found");
        const auto row = [](const char* name, const char* placed, bool found) {
            QTest::newRow(name) << QString::fromUtf8(placed) << found;
        };
        row("first data folder", "first/quorvane/Quorvane.hlp", true);
        row("second data folder", "second/quorvane/Quorvane.hlp", true);
        row("user's data folder", "home/quorvane/Quorvane.hlp", true);
        row("data folder itself, not its program folder", "first/Quorvane.hlp", false);
    }

    void findsHelpFileInStandardDataFolders() {
        QFETCH(QString, placed);
        QFETCH(bool, found);
#ifdef Q_OS_WIN
        QSKIP("Windows has no XDG data folders; there the program looks beside itself");
#endif
        // A new folder for each row keeps a file placed for an earlier row from being found.
        const QTemporaryDir data;
        QVERIFY(data.isValid());
        // The variables must be set before the default folders are asked for, and they stay
        // changed for the rest of the process. XDG_DATA_HOME names one folder, XDG_DATA_DIRS a
        // list separated by colons; in the second row the search has to pass over first, which
        // holds no file, to reach second.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data.filePath("home")));
        qputenv("XDG_DATA_DIRS",
                QFile::encodeName(data.filePath("first") + ':' + data.filePath("second")));
        writeFile(data.filePath(placed), "<html></html>");

        const QString expected = found ? QFileInfo(data.filePath(placed)).absoluteFilePath() : "";
        QCOMPARE(quorvane::findHelpFile(quorvane::defaultHelpFolders()), expected);
    }
};

QTEST_MAIN(TestHelpViewer)
#include "tst_helpviewer.moc"
