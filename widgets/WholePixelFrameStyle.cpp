// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WholePixelFrameStyle.h"

#include "widgets/DevicePixels.h"

#ifdef Q_OS_WASM
#include "widgets/WholePixelCanvases.h"
#include "widgets/WholeScaleFrameStyle.h"
#endif

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace quorvane {
namespace {

const QString windows10Style = QStringLiteral("windowsvista");
const QString fusionStyle = QStringLiteral("fusion");

// The longest length up to `length` whose scaled length rounds to no more than `room` pixels.
int lengthThatFits(int length, qreal scale, int room) {
    while (length > 0 && qRound(length * scale) > room)
        --length;
    return length;
}

// How a frame is kept on the pixels its control owns.
enum class Fit {
    // Moved onto whole pixels and made shorter where it would end past them: for a frame the
    // style draws from the system's theme, which it draws at the display's own scale only.
    Within,
    // Moved and scaled onto them exactly: for a frame drawn in lines one device pixel wide,
    // which a scale does not blur.
    Onto,
};

// Combines into `painter`'s world transform the move that maps `from`, in the painter's
// coordinates, onto `to`, in device pixels.
void mapOnto(QPainter& painter, const QRectF& from, const QRectF& to) {
    const QTransform wanted =
        QTransform::fromTranslate(-from.x(), -from.y()) *
        QTransform::fromScale(to.width() / from.width(), to.height() / from.height()) *
        QTransform::fromTranslate(to.x(), to.y());
    painter.setWorldTransform(wanted * painter.deviceTransform().inverted(), true);
}

// Has `draw` draw `option`'s element on whole device pixels, within those Qt lets the control
// paint (the pixels between its rounded edges), moved by less than a pixel; false, with nothing
// drawn, where the element already lies on whole pixels, where the painter does more than
// scale, or where `option` is not an `Option`.
template <typename Option, typename Draw>
bool drawOnWholePixels(const QStyleOption* option, QPainter* painter, Fit fit, Draw draw) {
    const auto* typed = qstyleoption_cast<const Option*>(option);
    const QTransform toDevice = painter->deviceTransform();
    if (typed == nullptr || toDevice.type() > QTransform::TxScale || toDevice.m11() <= 0 ||
        !qFuzzyCompare(toDevice.m11(), toDevice.m22()))
        return false;
    const QRectF exact = toDevice.mapRect(QRectF(option->rect));
    if (isWhole(exact.left()) && isWhole(exact.top()) && isWhole(exact.right()) &&
        isWhole(exact.bottom()))
        return false;
    const QRect owned = ownedPixels(exact);
    const qreal scale = toDevice.m11();
    Option moved = *typed;
    QRectF target = owned;
    if (fit == Fit::Within) {
        moved.rect.setSize({lengthThatFits(option->rect.width(), scale, owned.width()),
                            lengthThatFits(option->rect.height(), scale, owned.height())});
        target.setSize(QSizeF(moved.rect.size()) * scale);
    }
    if (owned.isEmpty() || moved.rect.isEmpty())
        return false;
    painter->save();
    mapOnto(*painter, moved.rect, target);
    draw(moved);
    painter->restore();
    return true;
}

} // namespace

void WholePixelFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                         QPainter* painter, const QWidget* widget) const {
    const auto drawFrame = [=, this](const QStyleOptionFrame& frame) {
        QProxyStyle::drawPrimitive(element, &frame, painter, widget);
    };
    switch (element) {
    case PE_Frame: {
        // A text box's frame is the theme's; other frames, such as a list's, are lines.
        const bool themed = widget != nullptr && widget->inherits("QTextEdit");
        if (drawOnWholePixels<QStyleOptionFrame>(option, painter, themed ? Fit::Within : Fit::Onto,
                                                 drawFrame))
            return;
        break;
    }
    case PE_FrameLineEdit:
    case PE_FrameGroupBox:
        if (drawOnWholePixels<QStyleOptionFrame>(option, painter, Fit::Within, drawFrame))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void WholePixelFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto drawBevel = [=, this](const QStyleOptionButton& button) {
        QProxyStyle::drawControl(element, &button, painter, widget);
    };
    if (element == CE_PushButtonBevel &&
        drawOnWholePixels<QStyleOptionButton>(option, painter, Fit::Within, drawBevel))
        return;
    QProxyStyle::drawControl(element, option, painter, widget);
}

void useWholePixelFrames() {
    const QString style = QApplication::style()->name();
    if (style == windows10Style)
        QApplication::setStyle(new WholePixelFrameStyle(QStyleFactory::create(windows10Style)));
#ifdef Q_OS_WASM
    if (style == fusionStyle)
        QApplication::setStyle(new WholeScaleFrameStyle(QStyleFactory::create(fusionStyle)));
    new WholePixelCanvases(QApplication::instance());
#endif
}

} // namespace quorvane
