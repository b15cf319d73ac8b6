// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/TestWindowFrame.h"

#include "placement/OnScreen.h"
#include "placement/SavedCoordinate.h"
#include "platform/Platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace quorvane {
namespace {

// The room the desktop has for the window. With no screen at all, a moment while the displays
// change, there is nothing to measure against, and any size is taken.
QSize desktopRoom() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    constexpr int unlimited = std::numeric_limits<int>::max();
    return primary != nullptr ? primary->availableVirtualGeometry().size()
                              : QSize(unlimited, unlimited);
}

} // namespace

QSize minimumClientSize(QSize minimumOuter, QMargins frame) {
    const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
    const bool drawn = frame.top() > 0 && extra.width() >= 0 && extra.height() >= 0 &&
                       extra.width() < minimumOuter.width() &&
                       extra.height() < minimumOuter.height();
    return drawn ? minimumOuter - extra : minimumOuter;
}

QSize TestWindowFrame::frameExtra() const {
    return window_.frameGeometry().size() - window_.size();
}

QSize TestWindowFrame::outerTwips() const {
    const QSize outer = window_.frameGeometry().size();
    return {qRound(scale_.fromPixels(outer.width())), qRound(scale_.fromPixels(outer.height()))};
}

// Before the window manager has drawn the frame, and wherever the platform cannot say where the
// window is (Wayland), the frame is where it was asked to be, or around the client area by the
// frame's estimate: a position saved is never one the platform made up.
QPoint TestWindowFrame::frameTopLeft() const {
    if (platformPlacesWindows() && window_.frameGeometry() != window_.geometry())
        return window_.frameGeometry().topLeft();
    const QMargins margins = frameMargins(&window_);
    return {requestedFrameLeft_.value_or(window_.geometry().x() - margins.left()),
            requestedFrameTop_.value_or(window_.geometry().y() - margins.top())};
}

float TestWindowFrame::left() const {
    return scale_.fromPixels(frameTopLeft().x());
}
float TestWindowFrame::top() const {
    return scale_.fromPixels(frameTopLeft().y());
}
float TestWindowFrame::width() const {
    return scale_.fromPixels(window_.frameGeometry().width());
}
float TestWindowFrame::height() const {
    return scale_.fromPixels(window_.frameGeometry().height());
}

void TestWindowFrame::setLeft(float twipsLeft) {
    const std::optional<int> x = twips::reasonablePixels(twipsLeft, scale_);
    if (x && titleBarReachableAt({*x, frameTopLeft().y()})) {
        requestedFrameLeft_ = *x;
        placeFrameAsRequested();
    }
}

void TestWindowFrame::setTop(float twipsTop) {
    const std::optional<int> y = twips::reasonablePixels(twipsTop, scale_);
    if (y && titleBarReachableAt({frameTopLeft().x(), *y})) {
        requestedFrameTop_ = *y;
        placeFrameAsRequested();
    }
}

bool TestWindowFrame::titleBarReachableAt(QPoint frameTopLeft) const {
    return titleBarOnAScreen(
        QRect(frameTopLeft, window_.geometry().marginsAdded(frameMargins(&window_)).size()),
        titleBarHeight(&window_));
}

// The client area is placed, so a coordinate not asked for stays exactly where it is; the frame
// lands where asked once the window manager's frame is known, and again whenever it changes.
void TestWindowFrame::placeFrameAsRequested() {
    const QMargins margins = frameMargins(&window_);
    placeClientArea(
        &window_,
        {requestedFrameLeft_ ? *requestedFrameLeft_ + margins.left() : window_.geometry().x(),
         requestedFrameTop_ ? *requestedFrameTop_ + margins.top() : window_.geometry().y()});
}

bool TestWindowFrame::setHeight(float twipsHeight) {
    const std::optional<int> pixels = twips::reasonablePixels(twipsHeight, scale_);
    if (!pixels || *pixels > desktopRoom().height())
        return false;
    resizeOuter({outerTwips().width(), qRound(scale_.fromPixels(*pixels))});
    return true;
}

bool TestWindowFrame::setWidth(float twipsWidth) {
    const std::optional<int> pixels = twips::reasonablePixels(twipsWidth, scale_);
    if (!pixels || *pixels > desktopRoom().width())
        return false;
    resizeOuter({qRound(scale_.fromPixels(*pixels)), outerTwips().height()});
    return true;
}

void TestWindowFrame::resizeOuter(QSize outer) {
    requestedOuter_ = arrangeTestWindow(outer).outer;
    frameExtraSeen_ = frameExtra();
    resizeClientFor(*requestedOuter_);
}

// The frame is known only once the window is shown (with some window managers, a moment
// later). When it changes, a size the program set is set again for the new frame, so a restored
// window measures what was saved instead of growing by its frame at every test.
bool TestWindowFrame::follow(bool resizedByUser) {
    const bool frameChanged = frameExtra() != frameExtraSeen_;
    frameExtraSeen_ = frameExtra();
    if (frameChanged)
        updateMinimumSize();
    if (requestedOuter_ && frameChanged)
        resizeClientFor(*requestedOuter_);
    else if (requestedOuter_ && resizedByUser && outerTwips() != *requestedOuter_)
        requestedOuter_.reset();
    if (frameChanged && (requestedFrameLeft_ || requestedFrameTop_))
        placeFrameAsRequested();
    return frameChanged;
}

void TestWindowFrame::resizeClientFor(QSize outer) {
    window_.resize(scale_.size(outer.width(), outer.height()) - frameExtra());
}

// The minimum is an outer size; the toolkit holds the client to it while the user drags.
void TestWindowFrame::updateMinimumSize() {
    const QRect frame = window_.frameGeometry();
    const QRect client = window_.geometry();
    window_.setMinimumSize(
        minimumClientSize(scale_.size(minimumTestWindow.width(), minimumTestWindow.height()),
                          {client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom()}));
}

TestWindowLayout TestWindowFrame::arrange() {
    updateMinimumSize();
    const TestWindowLayout layout = arrangeTestWindow(outerTwips());
    if (layout.outer != outerTwips())
        resizeClientFor(layout.outer);
    return layout;
}

} // namespace quorvane
