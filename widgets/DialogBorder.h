// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace quorvane {

// The thin raised edge of a fixed dialog border, drawn by a window that has no title bar and so
// asks the window manager for no frame at all. Call it once the window has its final size.
// The edge covers the whole window, so it lies beneath the controls and lets the mouse through
// to them.
inline QFrame* drawDialogBorder(QWidget* window) {
    auto* border = new QFrame(window);
    border->setObjectName(QStringLiteral("dialogBorder"));
    border->setFrameStyle(QFrame::Panel | QFrame::Raised);
    border->setLineWidth(2);
    border->setGeometry(window->rect());
    border->setAttribute(Qt::WA_TransparentForMouseEvents);
    border->lower();
    return border;
}

} // namespace quorvane
