// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace quorvane {

// Names a field after the label beside it, for the keyboard (buddy) and for screen readers.
inline void labelField(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    field->setAccessibleName(label->text());
}

} // namespace quorvane
