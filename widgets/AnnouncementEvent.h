// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Qt 6.8 brought an accessibility event that carries a message for screen readers to speak
// (QAccessibleAnnouncementEvent): AT-SPI's Announcement, UI Automation's notification. Before it,
// a message reaches them only as a notification that appears. Every place that differs by it
// asks here.
#define QUORVANE_HAS_ANNOUNCEMENT_EVENT (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
