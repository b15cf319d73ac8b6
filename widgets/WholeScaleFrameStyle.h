// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace quorvane {

// Qt's Fusion style, the web page's, draws a frame's lines one logical pixel wide at the painter's
// scale. At a fractional device pixel ratio, as in a browser at 125 % or 150 %, such a line is
// 1.25 or 1.5 device pixels wide and falls between pixels: drawn smooth, it fades over two pixels;
// drawn sharp, it lands on the pixel row just outside the control, which the control does not
// paint, or on one that a list's viewport paints over. This style draws the frames of lists, text
// boxes, group boxes, buttons and scroll bars at the whole scale just below the painter's (1 from
// 125 % to 175 %, 2 from 225 % to 275 %) onto the device pixels the control owns, so that every
// line is whole device pixels on the control's edge. At a whole ratio it leaves the drawing to the
// style it wraps.
class WholeScaleFrameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
};

} // namespace quorvane
