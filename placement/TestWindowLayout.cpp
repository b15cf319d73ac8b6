// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/TestWindowLayout.h"

#include <algorithm>

namespace quorvane {

TestWindowLayout arrangeTestWindow(QSize outerTwips) {
    // Clamping first keeps the differences below positive: at 3672 by 2460 the right column starts
    // at 1920, the output list is 310 high and the source list 1572 wide. The clamped size is
    // handed back in `outer`.
    const int width = std::max(outerTwips.width(), minimumTestWindow.width());
    const int height = std::max(outerTwips.height(), minimumTestWindow.height());
    const int rightColumnLeft = width - 1752;
    TestWindowLayout layout;
    layout.outer = {width, height};
    layout.txtInput = {rightColumnLeft, 360, 1452, 372};
    layout.lstOutput = {rightColumnLeft, 960, 1452, height - 2150};
    layout.cmdExit = {rightColumnLeft, height - 900, 1452, 372};
    layout.lstSource = {120, 360, width - 2100, height - 852};
    layout.lblUser = {width - 1872, 120, 1092, 252};
    return layout;
}

} // namespace quorvane
