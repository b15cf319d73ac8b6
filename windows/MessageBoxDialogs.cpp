// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/MessageBoxDialogs.h"

#include "widgets/CommandButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>
#include <functional>

namespace quorvane {
namespace {

using ButtonHandler = std::function<void(QMessageBox::StandardButton)>;

// A message box whose access keys answer at once, the letter alone (Y, N) as Alt with it: Qt's
// boxes start an animated click that ends a tenth of a second later, while the keys typed meanwhile
// for the window that comes next still reach the box and are lost.
class AnswerBox final : public QMessageBox {
public:
    AnswerBox(const QString& caption, const QString& text, StandardButtons standardButtons)
        : QMessageBox(NoIcon, caption, text, standardButtons) {
        for (QAbstractButton* button : buttons())
            button->installEventFilter(this);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (QAbstractButton* button = buttonOfLetter(event))
            button->click();
        else
            QMessageBox::keyPressEvent(event);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (button == nullptr || !isOwnAccessKey(event) || !button->isEnabled())
            return QMessageBox::eventFilter(watched, event);
        button->click();
        return true;
    }

private:
    // The button whose access key a letter pressed alone is, as a message box takes it.
    QAbstractButton* buttonOfLetter(const QKeyEvent* event) const {
        if ((event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != 0)
            return nullptr;
        const QList<QAbstractButton*> all = buttons();
        const auto found = std::find_if(all.begin(), all.end(), [event](QAbstractButton* button) {
            const QKeySequence accessKey = button->shortcut();
            return !accessKey.isEmpty() && accessKey[0].key() == event->key() &&
                   button->isEnabled();
        });
        return found == all.end() ? nullptr : *found;
    }
};

// Shows the box modal to the whole program and returns at once; `answered` gets the button once
// the user has chosen. The box is shown rather than opened with open(), which would make it modal
// to one window only. While the busy pointer is up (a test starting) the box gets the arrow, so
// the user can see where to click. The box answers once: two keys pressed together, or a key and
// a click, can both reach it, the second once the first has hidden it.
void showModal(const QString& text, const QString& caption, QMessageBox::StandardButtons buttons,
               ButtonHandler answered) {
    auto* const box = new AnswerBox(caption, text, buttons);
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
