// SPDX-License-Identifier: GPL-3.0-or-later
// Types into the program's test window ("program") or the bare Qt window ("bare") a digit and
// then Enter, over and over, with a source list of ENTRIES numbers, so that an instruction
// counter can count what one key costs. Only the measured key ("digit" or "enter") goes through
// countedKey(), whose calls the counter is told to count; the warm-up keys before do not.
//   quorvane_key_probe program|bare digit|enter ENTRIES KEYS
#include "bench/KeystrokeSubject.h"

#include <QApplication>

#include <cstdio>
#include <memory>

namespace {

constexpr int warmUpPairs = 10;

// Everything the key causes, up to the repaint and the work left pending after it.
[[gnu::noinline]] void countedKey(KeystrokeSubject& subject, MeasuredKey key) {
    subject.press(key);
    KeystrokeSubject::settle();
}

void typeInto(KeystrokeSubject& subject, MeasuredKey measured, int keys) {
    subject.focus();
    subject.typePairs(measured, warmUpPairs, [&](MeasuredKey key) { subject.press(key); });
    subject.typePairs(measured, keys, [&](MeasuredKey key) { countedKey(subject, key); });
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setCursorFlashTime(0);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: quorvane_key_probe program|bare digit|enter ENTRIES KEYS\n");
        return 2;
    }
    const MeasuredKey measured =
        arguments[2] == QStringLiteral("enter") ? MeasuredKey::Enter : MeasuredKey::Digit;
    const int entries = arguments[3].toInt();
    const int keys = arguments[4].toInt();
    if (arguments[1] == QStringLiteral("program")) {
        ProgramKeystrokes program(entries);
        typeInto(program.keys(), measured, keys);
    } else {
        BareKeystrokes bare(entries);
        typeInto(bare.keys(), measured, keys);
    }
    return 0;
}
