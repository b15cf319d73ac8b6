// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace quorvane {

// Qt's Windows 10 style ("windowsvista") places a themed frame by rounding where it starts and
// how large it is each on its own, where a control owns the device pixels between its rounded
// edges. At a display scale that puts controls between device pixels, such as 125 % or 150 %,
// the frame can end a pixel past the control, and that right or bottom edge is never drawn; a
// list's frame, drawn in lines, can lose its top and left edges the same way. This style moves
// the frames of text boxes, lists, group boxes and buttons onto whole device pixels, by less than
// a pixel, and keeps them within the control. On whole pixels, as at 100 % and 200 %, it leaves
// the drawing to the style it wraps.
class WholePixelFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Wraps the application's style in a WholePixelFrameStyle where it is the Windows 10 style. In a
// web page it wraps Fusion, the page's style, in a WholeScaleFrameStyle, and keeps the windows'
// canvases on whole device pixels (WholePixelCanvases).
void useWholePixelFrames();

} // namespace quorvane
