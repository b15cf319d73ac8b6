// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

class QAction;

namespace quorvane {

// The program's own viewer for its help file, "Quorvane.hlp" (HTML). Escape and the platform's
// close shortcut close it; Back and Forward (Alt+Left, Alt+Right and the context menu) retrace
// the links followed.
class HelpViewer final : public QTextBrowser {
    Q_OBJECT

public:
    HelpViewer();
    void open(const QString& helpFilePath);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAction* back_;
    QAction* forward_;
};

// The help file in the first of `folders` that holds one, or the empty text.
QString findHelpFile(const QStringList& folders);

// Where the program looks for its help file: the "quorvane" folder of each standard data
// location (an installed program and XDG_DATA_DIRS), then beside the executable (a build tree)
// and the data folder of the prefix it is installed under.
QStringList defaultHelpFolders();

} // namespace quorvane
