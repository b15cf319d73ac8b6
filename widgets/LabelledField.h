// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace quorvane {

// Names a field after the label beside it, for the keyboard (buddy) and for screen readers. A
// label given a spoken name of its own names its field so too: Orca speaks a field by its label.
inline void labelField(QLabel* label, QWidget* field) {
    label->setBuddy(field);
    field->setAccessibleName(label->accessibleName().isEmpty() ? label->text()
                                                               : label->accessibleName());
}

} // namespace quorvane
