// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QTest>

using quorvane::commandLineAnswer;

class TestCommandLine : public QObject {
    Q_OBJECT

    enum class Outcome { Start, Version, Help };

private slots:
    void answersOnlyHelpAndVersion_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Outcome>("outcome");
        const auto row = [](const char* name, const QStringList& arguments, Outcome outcome) {
            QTest::newRow(name) << arguments << outcome;
        };
        row("no argument", {}, Outcome::Start);
        row("a file name", {"numbers.txt"}, Outcome::Start);
        row("unknown option", {"--fullscreen"}, Outcome::Start);
        row("Qt's -reverse holds a v", {"-reverse"}, Outcome::Start);
        row("Qt's -stylesheet holds an h", {"-stylesheet", "look.qss"}, Outcome::Start);
        row("option after the end of options", {"--", "--version"}, Outcome::Start);
        row("--version", {"--version"}, Outcome::Version);
        row("-v", {"-v"}, Outcome::Version);
        row("-version", {"-version"}, Outcome::Version);
        row("version after an unknown option", {"--fullscreen", "--version"}, Outcome::Version);
        row("--help", {"--help"}, Outcome::Help);
        row("-h", {"-h"}, Outcome::Help);
        row("help beside version", {"--version", "--help"}, Outcome::Help);
    }

    void answersOnlyHelpAndVersion() {
        QFETCH(QStringList, arguments);
        QFETCH(Outcome, outcome);
        // The rows hold only what follows the program name, which goes in front here as
        // QCoreApplication::arguments() has it.
        arguments.prepend("quorvane");
        const std::optional<QString> answer = commandLineAnswer(arguments);
        switch (outcome) {
        case Outcome::Start:
            QCOMPARE(answer, std::nullopt);
            break;
        case Outcome::Version:
            QCOMPARE(answer, QString("Quorvane " QUORVANE_EXPECTED_VERSION "\n"));
            break;
        case Outcome::Help:
            // This must come before the dereferences below: QVERIFY leaves the function on
            // failure, so an empty optional is never read.
            QVERIFY(answer.has_value());
            QVERIFY2(answer->startsWith("Usage: "), qPrintable(*answer));
            for (const char* option : {"-h, --help", "-v, --version"})
                QVERIFY2(answer->contains(option), option);
            break;
        }
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
