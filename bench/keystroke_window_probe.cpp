// SPDX-License-Identifier: GPL-3.0-or-later
// Shows a test window ready for typing, for timing keystrokes from outside the program (real
// X keys, a screen reader listening): `program N` is the program's own test window with N
// source entries, `bare N` the bare-Qt window doing the same edit. Prints the window's id once
// it is shown, then runs until ended. Both take keys as the program does; the program's side is set
// up as the program is, with its bridge to screen readers where the platform needs one (a web
// page).
#include "app/ApplicationSetUp.h"
#include "bench/BareWindows.h"
#include "bench/BenchProgram.h"

#include <QApplication>

#include <cstdio>

#include <memory>

int main(int argc, char* argv[]) {
    quorvane::prepareApplication();
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    const QStringList arguments = QApplication::arguments();
    const bool bare = arguments.value(1) == QStringLiteral("bare");
    const int entries = arguments.value(2, QStringLiteral("100")).toInt();
    std::unique_ptr<BenchProgram> program;
    std::unique_ptr<BareKeystrokeWindow> bareWindow;
    QWidget* shown = nullptr;
    if (bare) {
        bareWindow =
            std::make_unique<BareKeystrokeWindow>(QStringList(entries, QStringLiteral("1234")));
        bareWindow->show();
        bareWindow->activateWindow();
        bareWindow->input.setFocus();
        shown = bareWindow.get();
    } else {
        program = std::make_unique<BenchProgram>();
        shown = &program->startPractice(entries);
    }
    std::printf("%llu\n", static_cast<unsigned long long>(shown->winId()));
    std::fflush(stdout);
    return QApplication::exec();
}
