// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WholeScaleFrameStyle.h"

#include "widgets/DevicePixels.h"

#include <QImage>
#include <QPainter>
#include <QStyleOption>

namespace quorvane {
namespace {

int dividedRoundingUp(int length, int divisor) {
    return (length + divisor - 1) / divisor;
}

// Has `draw` draw `option`'s element at the whole scale just below the painter's, into an image of
// the device pixels the control owns, and lays the image onto them; false, with nothing drawn,
// where the painter's scale is whole or below 1, where the painter does more than scale, or where
// `option` is not an `Option`. The image's own scale is whole, so the style draws its cached
// pieces at it too.
template <typename Option, typename Draw>
bool drawAtWholeScale(const QStyleOption* option, QPainter* painter, Draw draw) {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    const QTransform toDevice = painter->deviceTransform();
    const qreal scale = toDevice.m11();
    if (typed == nullptr || toDevice.type() > QTransform::TxScale || scale < 1 ||
        !qFuzzyCompare(scale, toDevice.m22()) || isWhole(scale))
        return false;
    const QRect owned = ownedPixels(toDevice.mapRect(QRectF(option->rect)));
    if (owned.isEmpty())
        return false;
    const int wholeScale = static_cast<int>(scale);
    QImage pixels(owned.size(), QImage::Format_ARGB32_Premultiplied);
    pixels.fill(Qt::transparent);
    pixels.setDevicePixelRatio(wholeScale);
    Option moved = *typed;
    moved.rect = QRect(0, 0, dividedRoundingUp(owned.width(), wholeScale),
                       dividedRoundingUp(owned.height(), wholeScale));
    QPainter onPixels(&pixels);
    onPixels.setRenderHints(painter->renderHints());
    draw(moved, &onPixels);
    onPixels.end();
    pixels.setDevicePixelRatio(1);
    painter->save();
    painter->setWorldTransform(
        QTransform::fromTranslate(owned.x(), owned.y()) * toDevice.inverted(), true);
    painter->drawImage(QPoint(0, 0), pixels);
    painter->restore();
    return true;
}

} // namespace

void WholeScaleFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    const auto draw = [=, this](const auto& moved, QPainter* onPixels) {
        QProxyStyle::drawPrimitive(element, &moved, onPixels, widget);
    };
    switch (element) {
    case PE_Frame:
    case PE_FrameLineEdit:
    case PE_PanelLineEdit:
    case PE_FrameGroupBox:
        if (drawAtWholeScale<QStyleOptionFrame>(option, painter, draw))
            return;
        break;
    case PE_FrameFocusRect:
        if (drawAtWholeScale<QStyleOptionFocusRect>(option, painter, draw))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void WholeScaleFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto draw = [=, this](const auto& moved, QPainter* onPixels) {
        QProxyStyle::drawControl(element, &moved, onPixels, widget);
    };
    if (element == CE_PushButtonBevel &&
        drawAtWholeScale<QStyleOptionButton>(option, painter, draw))
        return;
    if (element == CE_ShapedFrame && drawAtWholeScale<QStyleOptionFrame>(option, painter, draw))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

void WholeScaleFrameStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
    const auto drawScrollBar = [=, this](const QStyleOptionSlider& bar, QPainter* onPixels) {
        QProxyStyle::drawComplexControl(control, &bar, onPixels, widget);
    };
    if (control == CC_ScrollBar &&
        drawAtWholeScale<QStyleOptionSlider>(option, painter, drawScrollBar))
        return;
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

} // namespace quorvane
