// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/EntryListModel.h"
#include "engine/EntryScorer.h"
#include "engine/GlobalRecord.h"
#include "tests/fakes/FakeWindows.h"
#include "tests/fakes/ScriptedDialogs.h"
#include "tests/fakes/TypeKey.h"

#include <QStringList>

// A test window with its lists, typed into through the scorer as the input box would be: the
// one rig the scorer's tests, its fuzz target and its benchmark share.
struct Typist {
    quorvane::GlobalRecord record;
    FakeTestWindow window;
    quorvane::TestLists lists;
    ScriptedDialogs dialogs;
    quorvane::EntryScorer scorer{record, window, lists, dialogs};

    explicit Typist(const QStringList& sources = {}) { lists.source.replace(sources); }
    // Keys: '\r' is Enter, '\b' Backspace.
    void type(const QString& keys) {
        typeKeys(*this, window.input, keys, [this] { dialogs.settle(); });
    }
    template <typename Decided> void keyPress(std::int16_t code, Decided decided) {
        quorvane::start(scorer.keyPress(code), std::move(decided));
    }
    QStringList source() const { return lists.source.entries(); }
    QStringList output() const { return lists.output.entries(); }
};
