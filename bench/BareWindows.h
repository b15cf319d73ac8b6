// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QStringListModel>
#include <QWidget>

// What a test window does, written with bare Qt: the baselines the program is measured against.

// A list view as plainly as Qt offers one: a string list model with uniform item sizes.
class BareList : public QListView {
public:
    explicit BareList(QWidget* parent = nullptr)
        : QListView(parent) {
        setModel(&model);
        setUniformItemSizes(true);
    }
    void append(const QString& entry) {
        const int row = model.rowCount();
        model.insertRows(row, 1);
        model.setData(model.index(row), entry);
    }

    QStringListModel model;
};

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
        source.model.setStringList(entries);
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
        source.model.removeRows(0, 1);
        output.append(input.text());
        input.clear();
        return true;
    }
};
