// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

namespace quorvane {

// A window shown in place of another (the main window after Reset, the results window after
// Results) can open under the pointer, so the second click of a double click would press the
// button that lies there. Such a window ignores mouse presses for the platform's double-click
// interval after it is shown.
class FreshWindowClickGuard {
public:
    void windowShown(const QWidget* window);
    // Whether a mouse press on `target` comes too soon after its window was shown.
    bool isTooSoon(const QWidget* target) const;

private:
    QPointer<const QWidget> window_;
    QElapsedTimer sinceShown_;
};

} // namespace quorvane
