// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/FloodBench.h"

#include "bench/BenchProgram.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Posts 4000 entries of four digits and an Enter, 20,000 events in all, before the event queue
// gets a turn, then processes them and compares the engine's counts with what was sent. The
// expected key count covers the digits alone, 4000 * 4 = 16000; the Enters are checked through the
// output list.
constexpr int entriesTyped = 4000;
const QString typedNumber = QStringLiteral("1234");

} // namespace

BenchRow runFloodBench() {
    BenchProgram program;
    program.startPractice(100);
    QLineEdit* input = program.input();
    for (int entry = 0; entry < entriesTyped; ++entry) {
        for (const QChar digit : typedNumber) {
            const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit.digitValue());
            // The event must come from new, because postEvent takes ownership and the queue
            // deletes it after delivery.
            QCoreApplication::postEvent(
                input, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, digit));
        }
        QCoreApplication::postEvent(input, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                         Qt::NoModifier, QStringLiteral("\r")));
    }
    QCoreApplication::processEvents();

    const int keysSent = entriesTyped * static_cast<int>(typedNumber.size());
    const int keysCounted = program.record().KeyCount;
    const auto listed = program.lists().output.count();
    // The lost figure adds both shortfalls: 15998 keys counted and 3999 entries listed give 2 + 1
    // = 3. A surplus in one could hide a shortfall in the other, so the verdict compares each
    // count by itself.
    return {QStringLiteral("flood: 20000 keys in one burst"),
            QStringLiteral("%1 keys, %2 listed").arg(keysCounted).arg(listed),
            QStringLiteral("%1 keys, %2 listed").arg(keysSent).arg(entriesTyped),
            QStringLiteral("lost %1").arg(keysSent - keysCounted + entriesTyped - listed),
            QStringLiteral("lost 0"),
            keysCounted == keysSent && listed == entriesTyped};
}
