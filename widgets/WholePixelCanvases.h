// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <emscripten/val.h>

namespace quorvane {

// In a web page Qt shows each window in a canvas whose bitmap is the window's size in device
// pixels, rounded, and which the browser lays out at the window's size and place in CSS pixels.
// At a fractional device pixel ratio neither that box's size nor its place falls on whole device
// pixels, so the browser resamples the bitmap: a line one pixel wide fades over two, or is
// dropped. And when the ratio changes while the page runs (the browser zoomed in or out), Qt
// learns of it only as a window next paints, and then paints at the new ratio into a bitmap still
// of the old size, of which the page shows a part. While it lives, this tells every window of a
// new ratio as the page changes it, gives each window's canvas a bitmap of the window's size at the
// ratio, and lays that bitmap one to one onto whole device pixels as the window is shown, moved,
// resized or zoomed. It watches the windows among `application`'s events.
class WholePixelCanvases : public QObject {
public:
    explicit WholePixelCanvases(QObject* application);
    ~WholePixelCanvases() override;

    // Tells the windows of the page's device pixel ratio where it is a new one.
    void followRatio();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Listens for the page's ratio to change from the one of the moment.
    void watchRatio();

    double ratio_;
    emscripten::val ratioQuery_;
};

} // namespace quorvane
