// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/MainWindowOperations.h"

#include <QMainWindow>

#include <cstdint>

class QActionGroup;
class QLineEdit;
class QMenu;

namespace quorvane {

// The main (set-up) window, frmTovrin: the number range and count, the Font and Decimals menus,
// the three mode buttons, Exit and the Help menu. Created in its design state every time. It
// changes nothing itself: every choice and command is a signal for the coordinator.
class MainWindow final : public QMainWindow, public MainWindowOperations {
    Q_OBJECT

public:
    MainWindow();

    QString txtMin() const override;
    QString txtMax() const override;
    QString txtSourceNum() const override;
    void hide() override { QMainWindow::hide(); }
    // In its normal state, as every window: a web page would otherwise fill itself with it. The
    // focus stays where it was, on One Minute Test at first.
    void show() override;

signals:
    void fontSizeChosen(std::int16_t points);
    void decimalsChosen(std::int16_t decimals);
    void oneMinuteTestRequested();
    void threeMinuteTestRequested();
    void practiceRequested();
    void exitRequested();
    void aboutRequested();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildClientArea();
    void buildMenus();
    // A submenu of checkable items, one per value, named `name` + the value; choosing one emits
    // `chosen` with it.
    QMenu* buildChoiceMenu(const QString& title, const QString& name,
                           const QList<std::int16_t>& values, std::int16_t initial,
                           void (MainWindow::*chosen)(std::int16_t));

    QLineEdit* txtMin_ = nullptr;
    QLineEdit* txtMax_ = nullptr;
    QLineEdit* txtSourceNum_ = nullptr;
};

} // namespace quorvane
