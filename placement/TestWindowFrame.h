// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "placement/TestWindowLayout.h"
#include "placement/Twips.h"

#include <QMargins>
#include <QSize>

#include <optional>

class QWidget;

namespace quorvane {

// The client size that holds a window's outer frame to `minimumOuter` pixels inside `frame`,
// the margins read around its client area. Only a frame the window manager has drawn counts: one
// with a title bar, that leaves the smallest window a client area and adds nothing to it. Before
// the window manager has framed a window it has just been shown, the platform may report as its
// frame the difference between the size the window had and the size it has, which is no frame at
// all.
QSize minimumClientSize(QSize minimumOuter, QMargins frame);

// The test window's outer frame, which the settings store keeps in twips: where it is and how
// large, read and set by the frame while the toolkit places and sizes the client area inside
// it. It follows the window manager's frame as it becomes known and changes, so that a size or
// position the program set stays what was asked for, and it holds the window to the resize
// rule's minimum.
class TestWindowFrame {
public:
    explicit TestWindowFrame(QWidget& window)
        : window_(window) {}

    const TwipsScale& scale() const { return scale_; }
    void setScale(TwipsScale scale) { scale_ = scale; }

    float left() const;
    float top() const;
    float width() const;
    float height() const;
    // A saved position that is not a number, or that would put any of the title bar off the
    // available screens, is not applied: the window stays where it is.
    void setLeft(float twips);
    void setTop(float twips);
    // Each returns whether the window was resized, and its controls need laying out again.
    bool setWidth(float twips);
    bool setHeight(float twips);

    // After a resize, move, show or activation: returns whether the frame changed, and the
    // controls need laying out again. A user's resize ends the program's request of a size.
    bool follow(bool resizedByUser);
    // Holds the window to the resize rule's minimum, snapping it back when below, and returns
    // the layout of its controls for its outer size.
    TestWindowLayout arrange();

private:
    QSize frameExtra() const;
    QSize outerTwips() const;
    void resizeOuter(QSize outer);
    void resizeClientFor(QSize outer);
    void updateMinimumSize();
    QPoint frameTopLeft() const;
    bool titleBarReachableAt(QPoint frameTopLeft) const;
    void placeFrameAsRequested();

    QWidget& window_;
    // Twips to pixels for this window, grown to fit its captions in the font it uses.
    TwipsScale scale_;
    // The outer size in twips last set by the program, and the frame last seen.
    std::optional<QSize> requestedOuter_;
    QSize frameExtraSeen_;
    // The frame position in pixels that a saved geometry asked for, coordinate by coordinate.
    std::optional<int> requestedFrameLeft_;
    std::optional<int> requestedFrameTop_;
};

} // namespace quorvane
