// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/BareWindows.h"
#include "bench/BenchProgram.h"
#include "bench/PaintWatcher.h"

#include <functional>

class QLineEdit;

enum class MeasuredKey { Digit, Enter };

// An input box to type into, beside a source list that keeps its size: after each Enter one
// entry is put back at the list's end.
class KeystrokeSubject {
public:
    KeystrokeSubject(QLineEdit* box, std::function<void()> refillSource);

    // Makes the box's window active and the box focused, as a user's typing finds them.
    void focus();
    // Posts the key to the box and returns once the box has repainted.
    void press(MeasuredKey key);
    // Types a digit and then Enter, `pairs` times: the measured one of the two through
    // `typeMeasured`, the other through press(), each followed by settle().
    void typePairs(MeasuredKey measured, int pairs,
                   const std::function<void(MeasuredKey)>& typeMeasured);

    // Runs what the last key left pending, such as a view's update just after a change.
    static void settle();

private:
    void type(MeasuredKey key, MeasuredKey measured,
              const std::function<void(MeasuredKey)>& typeMeasured);

    QLineEdit* box_;
    std::function<void()> refillSource_;
    PaintWatcher boxPainted_;
};

// The program's test window in an untimed practice with `entries` source numbers.
class ProgramKeystrokes {
public:
    explicit ProgramKeystrokes(int entries);
    KeystrokeSubject& keys() { return keys_; }

private:
    BenchProgram program_;
    KeystrokeSubject keys_;
};

// The bare Qt window doing the same edits, with `entries` source entries.
class BareKeystrokes {
public:
    explicit BareKeystrokes(int entries);
    KeystrokeSubject& keys() { return keys_; }

private:
    BareKeystrokeWindow window_;
    KeystrokeSubject keys_;
};
