// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// What differs from one windowing system to another, and nothing else. Each system has its own
// implementation, chosen when the program is configured; where a system needs nothing, the plain
// one does nothing.
namespace quorvane {

// Where the desktop offers a choice of display platforms, asks Qt for one that places windows
// where the program asks and reports where they are; the user's own choice of platform
// (QT_QPA_PLATFORM) always wins. Call before the QApplication exists.
void preferPlacedWindows();

// Where the platform would hand typed characters to the program through an input method rather
// than as key presses (a web page's hidden text field), asks for key presses: the input box
// counts every key itself. Call before the QApplication exists.
void takeKeysAsKeyPresses();

// Whether the platform places windows where the program asks and reports where they are. Some
// compositors do neither: they place every window themselves.
bool platformPlacesWindows();

// Asks the window manager for a title bar and a border, and no close, minimise or maximise
// button, on a window with no control box: it may move, and resize where `sizable`. Where Qt's
// window flags already say so to the system, it does nothing.
void askForTitleOnlyDecorations(QWidget* window, bool sizable);

// Where the platform's own bridge to screen readers is off until the user finds a hidden control
// and cannot carry announcements (a web page), keeps one of the program's own, from the start:
// every shown window mirrored in the page, and the announcements in a live region. Call once the
// QApplication exists, before any window is shown.
void bridgeToScreenReaders();

// Where the page around the program can take the keyboard's focus from its windows (a web page),
// keeps every key of the program's reaching the active window, and the browser's own meaning off
// them. Call once the QApplication exists.
void keepKeysOnTheProgram();

// Ends the program once its windows are closed. A web page cannot close its own tab: there the
// page is told, and says that the program has ended.
void quitProgram();

} // namespace quorvane
