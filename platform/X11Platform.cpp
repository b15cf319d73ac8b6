// SPDX-License-Identifier: GPL-3.0-or-later
// Desktops of the X11 family: X11 itself, and Wayland, which may offer X11 beside it (XWayland).
#include "platform/Platform.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace quorvane {
namespace {

// The Motif window manager hints, as window managers read them from _MOTIF_WM_HINTS.
constexpr std::uint32_t hintsFunctions = 1u << 0;
constexpr std::uint32_t hintsDecorations = 1u << 1;
constexpr std::uint32_t functionResize = 1u << 1;
constexpr std::uint32_t functionMove = 1u << 2;
constexpr std::uint32_t decorationBorder = 1u << 1;
constexpr std::uint32_t decorationResizeHandle = 1u << 2;
constexpr std::uint32_t decorationTitle = 1u << 3;

xcb_atom_t motifHintsAtom(xcb_connection_t* connection) {
    static const char name[] = "_MOTIF_WM_HINTS";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

// A Wayland-only session runs natively; one that also offers X11 runs on X11, where windows go
// where the program places them.
void preferPlacedWindows() {
    const bool waylandWithX11 =
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY");
    if (waylandWithX11 && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb"));
}

void takeKeysAsKeyPresses() {}

// A Wayland compositor places every window itself.
bool platformPlacesWindows() {
    return !QGuiApplication::platformName().startsWith(QStringLiteral("wayland"));
}

// Some X11 window managers (openbox among them) draw the buttons from the decorations of the
// Motif hints and ignore their functions, so both are set. On any other platform Qt's window
// flags have said it already.
void askForTitleOnlyDecorations(QWidget* window, bool sizable) {
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    const xcb_atom_t atom = motifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE)
        return;
    const std::array<std::uint32_t, 5> hints{
        hintsFunctions | hintsDecorations,
        functionMove | (sizable ? functionResize : 0u),
        decorationBorder | decorationTitle | (sizable ? decorationResizeHandle : 0u),
        0u,
        0u,
    };
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom, atom, 32,
                        static_cast<std::uint32_t>(hints.size()), hints.data());
    xcb_flush(connection);
}

// Qt's AT-SPI bridge serves screen readers from the start.
void bridgeToScreenReaders() {}

void keepKeysOnTheProgram() {}

void quitProgram() {
    QGuiApplication::quit();
}

} // namespace quorvane
