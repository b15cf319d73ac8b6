// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

namespace quorvane {

// Places a window of fixed size so that its outer frame is centred on the primary screen.
inline void centreOnScreen(QWidget* window) {
    const QRect centred =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->frameGeometry().size(),
                            QGuiApplication::primaryScreen()->geometry());
    window->move(centred.topLeft());
}

} // namespace quorvane
