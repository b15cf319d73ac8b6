// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/UserDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// Answers the engine's message boxes from a script and records what was asked.
class ScriptedDialogs final : public quorvane::UserDialogs {
public:
    struct Shown {
        QString text;
        QString caption;
    };

    // Answers given in order; once they run out, every question is answered No.
    QList<Answer> answers;
    // Runs while a question is "on screen", as a modal box's event loop would run events.
    std::function<void()> whileAsking;

    QList<Shown> questions;
    QList<Shown> messages;

    Answer askYesNo(const QString& text, const QString& caption) override {
        questions.append({text, caption});
        if (whileAsking)
            whileAsking();
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }

    void tell(const QString& text, const QString& caption) override {
        messages.append({text, caption});
    }

    QStringList questionTexts() const {
        QStringList texts;
        for (const Shown& question : questions)
            texts.append(question.text);
        return texts;
    }
};
