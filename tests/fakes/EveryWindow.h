// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/fakes/ProgramUnderTest.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QStyleOptionFrame>

#include <functional>

namespace every_window {

// Room the frame and margins of a button or frame take around its text, at the least.
constexpr int framePadding = 8;
// Room a line edit keeps between its contents' edges and its text (Qt's own, fixed).
constexpr int lineEditTextMargin = 2;

inline QString withoutAccessKey(QString caption) {
    return caption.remove(u'&');
}

// The width a line edit's style leaves its text: its inner margins (wider in some styles) and
// its frame taken off.
inline int textWidthOf(const QLineEdit* box) {
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    return contents.marginsRemoved(box->textMargins()).width() - 2 * lineEditTextMargin;
}

// The text `control` shows as a label, button, frame caption or box; empty for other controls.
inline QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return withoutAccessKey(button->text());
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    return {};
}

// The width `control` leaves its text.
inline int roomAcross(const QWidget* control) {
    if (qobject_cast<const QLabel*>(control) != nullptr)
        return control->width();
    if (const auto* box = qobject_cast<const QLineEdit*>(control))
        return textWidthOf(box);
    return control->width() - framePadding;
}

// Every caption, label and box text below `window` fits its control, measured with the
// metrics of the font that control really uses.
inline void verifyNothingClipped(const QWidget* window) {
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        const QString text = shownText(control);
        if (control->isHidden() || text.isEmpty())
            continue;
        const QFontMetrics metrics = control->fontMetrics();
        const QString where = control->objectName() + u' ' + text;
        QVERIFY2(metrics.horizontalAdvance(text) <= roomAcross(control),
                 qPrintable(where + QStringLiteral(" is clipped across")));
        QVERIFY2(metrics.height() <= control->height(),
                 qPrintable(where + QStringLiteral(" is clipped below")));
    }
}

// Opens every window of the program in turn, each as full as it gets, and hands it to `check`:
// the splash, the main window (then also its menu bar), the test window at the font menu's
// largest size with a number typed, the results window with its widest figures, the About box.
inline void visitEveryWindow(ProgramUnderTest& p, const std::function<void(QWidget*)>& check) {
    p.windows->start();
    check(p.windows->splashWindow());
    emit p.windows->splashWindow()->timeUp();
    quorvane::MainWindow* main = p.windows->mainWindowWidget();
    check(main);
    QVERIFY(main->menuBar()->sizeHint().width() <= main->menuBar()->width());

    main->findChild<QAction*>("mnuFont14")->trigger();
    p.click(main, "cmdPractice");
    p.input()->setText(QStringLiteral("10000"));
    check(p.testWindow());
    p.input()->clear();
    p.enterNumber("1");
    p.clock.seconds += 10.0;
    p.click(p.testWindow(), "cmdExit");
    quorvane::ResultsWindow* results = p.windows->resultsWindow();
    for (QLineEdit* box : results->findChildren<QLineEdit*>())
        box->setText(QStringLiteral("-150.00"));
    check(results);
    p.click(results, "cmdClose");

    p.windows->mainWindowWidget()->findChild<QAction*>("mnuAbout")->trigger();
    QTRY_VERIFY(p.windows->aboutBox() != nullptr);
    check(p.windows->aboutBox());
}

} // namespace every_window
