// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/OnScreen.h"

#include "platform/Platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace quorvane {
namespace {

// With no screen at all, a moment the system passes through while its displays change (one is
// unplugged or switched off, a remote session reconnects, Wine starts another desktop), there is
// nowhere to place a window: it stays where it is.
std::optional<QRect> availableAreaFor(QRect frame) {
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return std::nullopt;
    return screen->availableGeometry();
}

int clampedStart(int start, int length, int areaStart, int areaLength) {
    // The outer max wins when the length exceeds the area, keeping the start visible. In an area
    // from 0 to 1920, a length of 400 at 1700 moves to 1520; a length of 2000 goes to 0.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

void centreOnScreen(QWidget* window) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr)
        return;
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                              window->frameGeometry().size(), primary->geometry());
    window->move(centred.topLeft());
}

void placeClientArea(QWidget* window, QPoint topLeft) {
    // setGeometry() leaves the frame out, where move() would put the frame's corner at this point.
    window->setGeometry(QRect(topLeft, window->size()));
}

QMargins frameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    if (frame == client)
        return {0, titleBarHeight(window), 0, 0};
    // QRect's right and bottom lie one pixel inside the true edge, but that cancels out in these
    // differences.
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

int titleBarHeight(const QWidget* window) {
    const int drawn = window->geometry().top() - window->frameGeometry().top();
    return drawn > 0 ? drawn : window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
}

bool titleBarOnAScreen(QRect frame, int titleBarHeight) {
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), titleBarHeight));
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        // A title bar straddling two screens fails, since one screen must hold all of it.
        return screen->availableGeometry().contains(titleBar);
    });
}

void keepOnScreen(QWidget* window) {
    if (!platformPlacesWindows())
        return;
    const std::optional<QRect> available = availableAreaFor(window->frameGeometry());
    if (!available)
        return;
    const QRect area = *available;
    const QMargins margins = frameMargins(window);
    const bool sizable = window->minimumSize() != window->maximumSize();
    if (sizable) {
        const QSize room = area.size().shrunkBy(margins);
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    }
    const QRect frame = window->geometry().marginsAdded(margins);
    const QPoint onScreen(clampedStart(frame.x(), frame.width(), area.x(), area.width()),
                          clampedStart(frame.y(), frame.height(), area.y(), area.height()));
    if (onScreen != frame.topLeft())
        placeClientArea(window, onScreen + QPoint(margins.left(), margins.top()));
}

} // namespace quorvane
