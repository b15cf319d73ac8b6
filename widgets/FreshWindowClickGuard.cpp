// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FreshWindowClickGuard.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace quorvane {

// Records the latest window shown and starts its timer with it; isTooSoon tests the pointer first,
// so it never reads a timer that was not started.
void FreshWindowClickGuard::windowShown(const QWidget* window) {
    window_ = window;
    sinceShown_.start();
}

bool FreshWindowClickGuard::isTooSoon(const QWidget* target) const {
    return !window_.isNull() && target->window() == window_ &&
           sinceShown_.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

} // namespace quorvane
