// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include "GlobalRecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorvane {
namespace {

const QString helpFileName = QStringLiteral("Quorvane.hlp");

} // namespace

HelpViewer::HelpViewer() {
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(productName() + QStringLiteral(" Help"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setOpenExternalLinks(false);
    resize(560, 640);
}

void HelpViewer::open(const QString& helpFilePath) {
    setSource(QUrl::fromLocalFile(helpFilePath), QTextDocument::HtmlResource);
    show();
    raise();
    activateWindow();
}

QString findHelpFile(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo file(QDir(folder).filePath(helpFileName));
        if (file.isFile() && file.isReadable())
            return file.absoluteFilePath();
    }
    return {};
}

QStringList defaultHelpFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, programFolder + QStringLiteral("/../share/quorvane")};
}

} // namespace quorvane
