// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/WholePixelCanvases.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <emscripten/bind.h>

#include <cmath>
#include <string>

namespace quorvane {
namespace {

using emscripten::val;

// The watcher the page's listeners serve, or none once it is gone.
WholePixelCanvases* watcher = nullptr;

void pageRatioMayHaveChanged(val /*event*/) {
    if (watcher != nullptr)
        watcher->followRatio();
}

val ratioListener() {
    return val::module_property("quorvanePageRatioMayHaveChanged");
}

double pageRatio() {
    return val::global("window")["devicePixelRatio"].as<double>();
}

// The canvas Qt shows a window in, by the name Qt gives it among Emscripten's targets; undefined
// for a window that has none.
val canvasOf(const QPlatformWindow& window) {
    return val::module_property("specialHTMLTargets")["!qtwindow" + std::to_string(window.winId())];
}

std::string cssPixels(double length) {
    return std::to_string(length) + "px";
}

// Lays `canvas`'s bitmap one to one onto whole device pixels: the canvas fills the box Qt gives
// the window's contents, in CSS pixels, moved by less than a device pixel onto whole ones and
// scaled from the box's size in device pixels to the bitmap's.
void layOnWholePixels(const val& canvas) {
    const double ratio = pageRatio();
    const val box = canvas["parentElement"].call<val>("getBoundingClientRect");
    const double width = box["width"].as<double>();
    const double height = box["height"].as<double>();
    if (width <= 0 || height <= 0)
        return;
    const double left = box["left"].as<double>() * ratio;
    const double top = box["top"].as<double>() * ratio;
    const double shiftX = (std::round(left) - left) / ratio;
    const double shiftY = (std::round(top) - top) / ratio;
    const double scaleX = canvas["width"].as<double>() / (width * ratio);
    const double scaleY = canvas["height"].as<double>() / (height * ratio);
    const std::string shift = cssPixels(shiftX) + ", " + cssPixels(shiftY);
    const std::string scale = std::to_string(scaleX) + ", " + std::to_string(scaleY);
    val style = canvas["style"];
    style.set("flex", std::string("none"));
    style.set("width", cssPixels(width));
    style.set("height", cssPixels(height));
    style.set("transformOrigin", std::string("0 0"));
    style.set("transform", "translate(" + shift + ") scale(" + scale + ")");
}

// Has Qt make the window's canvas bitmap anew at the ratio of the moment, as it does when the
// window is resized. In a page Qt scales nothing itself, so the window's geometry is its own.
void remakeBitmap(QPlatformWindow& window) {
    window.setGeometry(window.window()->geometry());
}

} // namespace

EMSCRIPTEN_BINDINGS(quorvane_whole_pixel_canvases) {
    emscripten::function("quorvanePageRatioMayHaveChanged", &pageRatioMayHaveChanged);
}

WholePixelCanvases::WholePixelCanvases(QObject* application)
    : QObject(application)
    , ratio_(pageRatio())
    , ratioQuery_(val::undefined()) {
    watcher = this;
    application->installEventFilter(this);
    // Zooming resizes the page in CSS pixels; a ratio that changes otherwise, as the page moves to
    // a screen of another density, changes what the resolution media query matches.
    val::global("window").call<void>("addEventListener", std::string("resize"), ratioListener());
    watchRatio();
}

WholePixelCanvases::~WholePixelCanvases() {
    watcher = nullptr;
    val::global("window").call<void>("removeEventListener", std::string("resize"), ratioListener());
    ratioQuery_.call<void>("removeEventListener", std::string("change"), ratioListener());
}

void WholePixelCanvases::watchRatio() {
    if (!ratioQuery_.isUndefined())
        ratioQuery_.call<void>("removeEventListener", std::string("change"), ratioListener());
    ratioQuery_ = val::global("window").call<val>(
        "matchMedia", "(resolution: " + std::to_string(ratio_) + "dppx)");
    ratioQuery_.call<void>("addEventListener", std::string("change"), ratioListener());
}

// Qt learns of a new ratio only as a window paints, which an idle window does not.
void WholePixelCanvases::followRatio() {
    const double ratio = pageRatio();
    if (ratio == ratio_)
        return;
    ratio_ = ratio;
    watchRatio();
    for (QWindow* window : QGuiApplication::topLevelWindows())
        QWindowSystemInterface::handleWindowDevicePixelRatioChanged(window);
}

bool WholePixelCanvases::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Expose && type != QEvent::Move && type != QEvent::Resize &&
        type != QEvent::DevicePixelRatioChange)
        return false;
    auto* window = qobject_cast<QWindow*>(watched);
    // A window without its platform's part, as one being destroyed, has no canvas; asking for its
    // id would make it one.
    QPlatformWindow* platformWindow = window != nullptr ? window->handle() : nullptr;
    if (platformWindow == nullptr || !window->isTopLevel())
        return false;
    if (type == QEvent::DevicePixelRatioChange)
        remakeBitmap(*platformWindow);
    const val canvas = canvasOf(*platformWindow);
    if (!canvas.isUndefined())
        layOnWholePixels(canvas);
    return false;
}

} // namespace quorvane
