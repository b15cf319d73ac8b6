// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QSize>

namespace quorvane {

// The test window's resize rule, in twips of the outer frame: the window is at least 3672 wide
// and 2460 high; the right-hand column (input box, output list, Results button) keeps a fixed
// distance from the right edge, both lists stretch downwards, the Results button follows the
// bottom edge and the source list stretches sideways.
struct TestWindowLayout {
    QSize outer;
    QRect txtInput;
    QRect lstOutput;
    QRect cmdExit;
    QRect lstSource;
    QRect lblUser;
};

inline constexpr QSize minimumTestWindow{3672, 2460};

TestWindowLayout arrangeTestWindow(QSize outerTwips);

} // namespace quorvane
