// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace quorvane {

// The widest text a box is expected to show, where that is not its present text.
struct WidestText {
    const QLineEdit* box;
    QString text;
};

// The factor by which the design of `window`, laid out at the design's 12 twips per pixel, must
// grow so that every label, button caption, frame caption and box text below it fits in the
// font its control really uses: exactly 1 where the design already fits.
double fontFitFactor(const QWidget* window, const QList<WidestText>& widest = {});

// Grows a window of fixed design size and every control below it by `factor`, through the
// twips conversion, so the design keeps its proportions.
void scaleDesign(QWidget* client, double factor);

} // namespace quorvane
