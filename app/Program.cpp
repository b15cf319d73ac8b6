// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Program.h"

#include "platform/Platform.h"

#include <QApplication>

namespace quorvane {

Program::Program()
    : windows_(settings_, dialogs_, clock_, random_) {
    QObject::connect(&windows_, &WindowManager::programEnded, qApp, &quitProgram);
}

} // namespace quorvane
