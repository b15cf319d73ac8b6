// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/HelpViewer.h"

#include "engine/GlobalRecord.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QShortcut>
#include <QStandardPaths>

namespace quorvane {
namespace {

// Finds the help file on disk and shows it in a text browser with back and forward history.
// findHelpFile takes a list of folders, such as the one from defaultHelpFolders, and its result is
// the path that open expects. One viewer can be opened repeatedly: each call loads the source and
// brings the window to the front. The two history actions serve both the keyboard and the context
// menu.
const QString helpFileName = QStringLiteral("Quorvane.hlp");

QAction* newHistoryAction(QWidget* viewer, const QString& name, const QString& text,
                          QKeySequence::StandardKey key) {
    auto* action = new QAction(text, viewer);
    action->setObjectName(name);
    action->setShortcut(key);
    // The shortcut works only while the viewer or a child of it has the focus.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Disabled until the browser's availability signals, connected in the constructor, report
    // history to move through.
    action->setEnabled(false);
    viewer->addAction(action);
    return action;
}

// Escape, Ctrl+W and whatever else the platform closes a document with, each once: a key bound
// twice would be ambiguous and close nothing.
QList<QKeySequence> closeKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        if (!keys.contains(key))
            keys.append(key);
    return keys;
}

} // namespace

HelpViewer::HelpViewer()
    : back_(newHistoryAction(this, QStringLiteral("helpBack"), QStringLiteral("&Back"),
                             QKeySequence::Back))
    , forward_(newHistoryAction(this, QStringLiteral("helpForward"), QStringLiteral("&Forward"),
                                QKeySequence::Forward)) {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(productName() + QStringLiteral(" Help"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setOpenExternalLinks(false);
    resize(560, 640);
    connect(back_, &QAction::triggered, this, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, this, &QTextBrowser::forward);
    connect(this, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(this, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    for (const QKeySequence& key : closeKeys())
        connect(new QShortcut(key, this), &QShortcut::activated, this, &QWidget::close);
}

void HelpViewer::open(const QString& helpFilePath) {
    // The type is given outright, so the file is read as HTML whatever its suffix.
    setSource(QUrl::fromLocalFile(helpFilePath), QTextDocument::HtmlResource);
    // showNormal also restores a minimised viewer, which raise alone would not.
    showNormal();
    raise();
    activateWindow();
}

void HelpViewer::contextMenuEvent(QContextMenuEvent* event) {
    // Shown with popup(), not exec(): the menu takes its choice from the event loop the program
    // is already running, and deletes itself once closed.
    QMenu* const menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* const first = menu->actions().value(0);
    menu->insertActions(first, {back_, forward_});
    menu->insertSeparator(first);
    menu->popup(event->globalPos());
}

QString findHelpFile(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder).filePath(helpFileName));
        // The first folder with a readable file wins; an unreadable one is passed over, and an
        // empty string means none was found.
        if (file.isFile() && file.isReadable())
            return file.absoluteFilePath();
    }
    return {};
}

QStringList defaultHelpFolders() {
    QStringList folders;
    for (const QString& dataFolder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders.append(dataFolder + QStringLiteral("/quorvane"));
    const QString programFolder = QCoreApplication::applicationDirPath();
    // The program's own folder comes after the data folders, so a copy in those is preferred. The
    // last entry suits a bin and share layout: a program in /usr/bin looks in /usr/share/quorvane.
    return folders << programFolder << programFolder + QStringLiteral("/../share/quorvane");
}

} // namespace quorvane
