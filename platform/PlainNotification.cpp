// SPDX-License-Identifier: GPL-3.0-or-later
// Systems whose accessibility interface passes on the notification widget's appearing (AT-SPI on
// Linux): the widget says the message, and nothing more is needed.
#include "platform/Platform.h"

namespace quorvane {

void notifyScreenReaders(QWidget* /*window*/, const QString& /*message*/) {}

} // namespace quorvane
