// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/KeystrokeSubject.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

// Types keys into an input box and waits for the repaint after each, in the same way for the
// program's window and the bare one. Each owner class first brings its window to a first paint,
// then hands the box to a KeystrokeSubject together with a function that appends one source entry.
// Pending events are run after every key, outside the measured call, so that one key's leftover
// work is not charged to the next.
const QString refillEntry = QStringLiteral("1234");

QLineEdit* startedPractice(BenchProgram& program, int entries) {
    PaintWatcher sourceList(isSourceListViewport);
    program.startPractice(entries);
    sourceList.waitForPaint();
    return program.input();
}

QLineEdit* shown(BareKeystrokeWindow& window) {
    PaintWatcher input(&window.input);
    window.show();
    input.waitForPaint();
    return &window.input;
}

} // namespace

KeystrokeSubject::KeystrokeSubject(QLineEdit* box, std::function<void()> refillSource)
    : box_(box)
    , refillSource_(std::move(refillSource))
    , boxPainted_(box) {}

void KeystrokeSubject::focus() {
    box_->activateWindow();
    box_->setFocus(Qt::OtherFocusReason);
    settle();
}

void KeystrokeSubject::press(MeasuredKey key) {
    const bool digit = key == MeasuredKey::Digit;
    // Reset before the key is posted, so that an earlier paint cannot end the wait.
    boxPainted_.reset();
    QCoreApplication::postEvent(
        box_, new QKeyEvent(QEvent::KeyPress, digit ? Qt::Key_5 : Qt::Key_Return, Qt::NoModifier,
                            digit ? QStringLiteral("5") : QStringLiteral("\r")));
    boxPainted_.waitForPaint();
}

void KeystrokeSubject::typePairs(MeasuredKey measured, int pairs,
                                 const std::function<void(MeasuredKey)>& typeMeasured) {
    for (int pair = 0; pair < pairs; ++pair) {
        // Both keys are typed whichever one is measured, so that Enter finds a digit to take and
        // the box does not grow longer with each pair.
        type(MeasuredKey::Digit, measured, typeMeasured);
        type(MeasuredKey::Enter, measured, typeMeasured);
        refillSource_();
        settle();
    }
    // Another window taking the focus would change what a key costs.
    if (!box_->hasFocus() || !box_->isActiveWindow())
        qFatal("the input box lost the focus while typing");
}

void KeystrokeSubject::type(MeasuredKey key, MeasuredKey measured,
                            const std::function<void(MeasuredKey)>& typeMeasured) {
    if (key == measured)
        typeMeasured(key);
    else
        press(key);
    settle();
}

// Item views lay out and repaint a change only on later turns of the event loop: turns it until
// nothing is left.
void KeystrokeSubject::settle() {
    QEventLoop loop;
    // processEvents returns true as long as it handled something, so the loop ends on the first
    // pass that finds nothing.
    while (loop.processEvents(QEventLoop::AllEvents)) {
    }
}

// program_ is declared before keys_ and so is ready when startedPractice uses it. The refill
// function captures this, so the object must stay where it was built.
ProgramKeystrokes::ProgramKeystrokes(int entries)
    : keys_(startedPractice(program_, entries),
            [this] { program_.lists().source.append(refillEntry); }) {}

BareKeystrokes::BareKeystrokes(int entries)
    : window_(QStringList(entries, refillEntry))
    , keys_(shown(window_), [this] { window_.source.append(refillEntry); }) {}
