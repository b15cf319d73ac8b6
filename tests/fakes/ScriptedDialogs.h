// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/UserDialogs.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// Answers the engine's message boxes from a script and records what was asked. A box is answered
// at once, inside the call that shows it, or later, from the event loop, as a user would answer.
class ScriptedDialogs final : public quorvane::UserDialogs {
public:
    enum class Timing { AtOnce, Later };

    // Answers given in order; once they run out, every question is answered No.
    QList<Answer> answers;
    Timing timing = Timing::AtOnce;
    // Runs while a box is "on screen", before its answer, as the event loop runs events meanwhile.
    std::function<void()> whileAsking;

    struct Shown {
        QString text;
        QString caption;
    };
    QList<Shown> questions;
    QList<Shown> messages;

    void askYesNo(const QString& text, const QString& caption, AnswerHandler answered) override {
        questions.append({text, caption});
        const Answer answer = answers.isEmpty() ? Answer::No : answers.takeFirst();
        reply([answered = std::move(answered), answer] { answered(answer); });
    }

    void tell(const QString& text, const QString& caption, ClosedHandler closed) override {
        messages.append({text, caption});
        reply([closed = std::move(closed)] {
            if (closed)
                closed();
        });
    }

    // Runs the event loop until every box shown has been answered.
    void settle() {
        while (unanswered_ > 0)
            QCoreApplication::processEvents();
    }
    bool isAnswering() const { return unanswered_ > 0; }

    QStringList questionTexts() const {
        QStringList texts;
        for (const Shown& question : questions)
            texts.append(question.text);
        return texts;
    }

private:
    void reply(std::function<void()> answer) {
        const auto answerNow = [this, answer = std::move(answer)] {
            if (whileAsking)
                whileAsking();
            answer();
        };
        if (timing == Timing::AtOnce) {
            answerNow();
            return;
        }
        ++unanswered_;
        QMetaObject::invokeMethod(
            &context_,
            [this, answerNow] {
                --unanswered_;
                answerNow();
            },
            Qt::QueuedConnection);
    }

    QObject context_;
    int unanswered_ = 0;
};
