// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MessageBoxDialogs.h"

#include <QApplication>
#include <QMessageBox>

#include <functional>

namespace quorvane {
namespace {

using ButtonHandler = std::function<void(QMessageBox::StandardButton)>;

// Shows the box modal to the whole program and returns at once; `answered` gets the button once
// the user has chosen. The box is shown rather than opened with open(), which would make it modal
// to one window only. While the busy pointer is up (a test starting) the box gets the arrow, so
// the user can see where to click. The box answers once: two keys pressed together each start a
// button's animated click, and both clicks can end in the same pass, the second on the box
// already hidden.
void showModal(const QString& text, const QString& caption, QMessageBox::StandardButtons buttons,
               ButtonHandler answered) {
    auto* const box = new QMessageBox(QMessageBox::NoIcon, caption, text, buttons);
    box->setWindowModality(Qt::ApplicationModal);
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    QObject::connect(
        box, &QDialog::finished, box,
        [box, busy, answered = std::move(answered)](int result) {
            box->deleteLater();
            if (busy)
                QApplication::restoreOverrideCursor();
            answered(static_cast<QMessageBox::StandardButton>(result));
        },
        Qt::SingleShotConnection);
    box->show();
}

UserDialogs::Answer answerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return UserDialogs::Answer::Yes;
    case QMessageBox::No:
        return UserDialogs::Answer::No;
    default:
        return UserDialogs::Answer::Other;
    }
}

} // namespace

void MessageBoxDialogs::askYesNo(const QString& text, const QString& caption,
                                 AnswerHandler answered) {
    showModal(text, caption, QMessageBox::Yes | QMessageBox::No,
              [answered = std::move(answered)](QMessageBox::StandardButton button) {
                  answered(answerOf(button));
              });
}

void MessageBoxDialogs::tell(const QString& text, const QString& caption, ClosedHandler closed) {
    showModal(text, caption, QMessageBox::Ok, [closed = std::move(closed)](auto) {
        if (closed)
            closed();
    });
}

} // namespace quorvane
