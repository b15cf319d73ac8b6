// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

// Presses a control the way a person does with the mouse: the button goes down and up at the
// control's centre on its top-level window, and Qt's own hit-testing picks the widget that
// receives it. A control covered by another widget never sees such a press.
inline void pressLikeAPerson(QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
    QWidget* window = control->window();
    if (!control->isVisible() || window->windowHandle() == nullptr)
        qFatal("%s is not on screen, so no one can press it", qPrintable(control->objectName()));
    QTest::mouseClick(window->windowHandle(), button, Qt::NoModifier,
                      control->mapTo(window, control->rect().center()));
}
