// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>
#if QT_CONFIG(listview)
#include <QListView>
#include <QStringListModel>
#else
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#endif

// What a test window does, written with bare Qt: the baselines the program is measured against.

#if QT_CONFIG(listview)
// A list view as plainly as Qt offers one: a string list model with uniform item sizes.
class BareList : public QListView {
public:
    explicit BareList(QWidget* parent = nullptr)
        : QListView(parent) {
        setModel(&model_);
        setUniformItemSizes(true);
    }
    void setEntries(const QStringList& entries) { model_.setStringList(entries); }
    void append(const QString& entry) {
        const int row = model_.rowCount();
        model_.insertRows(row, 1);
        model_.setData(model_.index(row), entry);
    }
    void removeFirst() { model_.removeRows(0, 1); }

private:
    QStringListModel model_;
};
#else
// Qt built without item views, as the page's kit is: a read-only plain text box, an entry a line,
// the plainest list such a Qt offers.
class BareList : public QPlainTextEdit {
public:
    explicit BareList(QWidget* parent = nullptr)
        : QPlainTextEdit(parent) {
        setReadOnly(true);
        setLineWrapMode(NoWrap);
    }
    void setEntries(const QStringList& entries) { setPlainText(entries.join(u'\n')); }
    void append(const QString& entry) { appendPlainText(entry); }
    void removeFirst() {
        QTextCursor firstLine(document()->firstBlock());
        firstLine.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        firstLine.removeSelectedText();
    }
};
#endif

// An input box beside two lists; Enter moves the top entry of one list out, appends the typed
// text to the other and clears the box.
class BareKeystrokeWindow : public QWidget {
public:
    explicit BareKeystrokeWindow(const QStringList& entries)
        : input(this)
        , source(this)
        , output(this) {
        source.setGeometry(10, 30, 150, 280);
        input.setGeometry(180, 30, 121, 31);
        output.setGeometry(180, 80, 121, 200);
        source.setEntries(entries);
        input.installEventFilter(this);
        resize(316, 333);
    }

    QLineEdit input;
    BareList source;
    BareList output;

protected:
    // The keypad's Enter too, which a ten-key typist presses and the program takes like Return.
    static bool isEnter(const QKeyEvent* key) {
        return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent*>(event)))
            return QWidget::eventFilter(watched, event);
        source.removeFirst();
        output.append(input.text());
        input.clear();
        return true;
    }
};
