// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

namespace quorvane {

// The program's own viewer for its help file, "Quorvane.hlp" (HTML).
class HelpViewer final : public QTextBrowser {
    Q_OBJECT

public:
    HelpViewer();
    void open(const QString& helpFilePath);
};

// The help file in the first of `folders` that holds one, or the empty text.
QString findHelpFile(const QStringList& folders);

// Where the program looks for its help file: beside the executable (a build tree) and in the
// installed data folder.
QStringList defaultHelpFolders();

} // namespace quorvane
