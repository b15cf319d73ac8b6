// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MessageBoxDialogs.h"

#include <QApplication>
#include <QMessageBox>

namespace quorvane {
namespace {

// Shows the box modal to the whole program. While the busy pointer is up (a test starting) the
// box gets the arrow, so the user can see where to click.
QMessageBox::StandardButton showModal(const QString& text, const QString& caption,
                                      QMessageBox::StandardButtons buttons) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, buttons);
    box.setWindowModality(Qt::ApplicationModal);
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const auto answer = static_cast<QMessageBox::StandardButton>(box.exec());
    if (busy)
        QApplication::restoreOverrideCursor();
    return answer;
}

} // namespace

UserDialogs::Answer MessageBoxDialogs::askYesNo(const QString& text, const QString& caption) {
    switch (showModal(text, caption, QMessageBox::Yes | QMessageBox::No)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Other;
    }
}

void MessageBoxDialogs::tell(const QString& text, const QString& caption) {
    showModal(text, caption, QMessageBox::Ok);
}

} // namespace quorvane
