// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/FontFit.h"

#include "placement/Twips.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace quorvane {
namespace {

// The size a box needs to show `text` whole: Qt's own line edit measure, for that text.
QSize boxNeeds(const QLineEdit* box, const QString& text) {
    // QLineEdit pads its text by this much on each side and has no public way to ask for it, so
    // the figure is repeated here.
    constexpr int lineEditHorizontalMargin = 2;
    const QMargins margins = box->textMargins();
    const QSize contents(box->fontMetrics().horizontalAdvance(text) + 2 * lineEditHorizontalMargin +
                             margins.left() + margins.right(),
                         box->fontMetrics().height() + margins.top() + margins.bottom());
    QStyleOptionFrame option;
    option.initFrom(box);
    // The style adds the frame's thickness from the option, and initFrom() does not fill that in.
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    return box->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, box);
}

// What `control` needs to show its text whole; an empty size where it shows no text.
QSize textNeeds(const QWidget* control, const QList<WidestText>& widest) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        // A wrapping label can always break its lines, so only its height at the present width
        // counts; the width of 0 gives a ratio of 0 and never raises the factor.
        if (label->wordWrap())
            return {0, label->heightForWidth(label->width())};
        return label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->sizeHint();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return {frame->minimumSizeHint().width(), 0};
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        // An entry for this box replaces its present text even where that is longer; the first
        // match wins.
        const auto given = std::find_if(widest.begin(), widest.end(),
                                        [box](const WidestText& w) { return w.box == box; });
        return boxNeeds(box, given != widest.end() ? given->text : box->text());
    }
    return {};
}

double ratio(int needed, int available) {
    // A control without extent yields the neutral 1.0 and avoids a division by zero.
    return available > 0 ? double(needed) / available : 1.0;
}

} // namespace

double fontFitFactor(const QWidget* window, const QList<WidestText>& widest) {
    double factor = 1.0;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isHidden())
            continue;
        const QSize needed = textNeeds(control, widest);
        // Starting from 1.0, the factor never shrinks a design. A label needing 90 by 14 pixels in
        // 60 by 16 gives 1.5 and 0.875, so the factor becomes 1.5.
        factor = std::max({factor, ratio(needed.width(), control->width()),
                           ratio(needed.height(), control->height())});
    }
    return factor;
}

// The present geometry is taken as the design, so a second call would scale the result again. At a
// factor of 1.25, an x of 10 pixels becomes 120 twips, then 12.5 pixels, rounded to 13.
void scaleDesign(QWidget* client, double factor) {
    // Design pixels are whole multiples of twips at the design's scale.
    const auto twipsOf = [](int designPixels) {
        return designPixels * TwipsScale::designTwipsPerPixel;
    };
    const TwipsScale fitted(factor);
    const auto scaled = [&](QRect pixels) {
        return fitted.rect(twipsOf(pixels.x()), twipsOf(pixels.y()), twipsOf(pixels.width()),
                           twipsOf(pixels.height()));
    };
    // Each geometry is relative to its own parent, so nested controls are scaled once, not once
    // per level.
    for (QWidget* control : client->findChildren<QWidget*>())
        control->setGeometry(scaled(control->geometry()));
    client->setFixedSize(scaled(QRect(QPoint(), client->size())).size());
}

} // namespace quorvane
