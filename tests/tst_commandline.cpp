// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QTest>

using quorvane::commandLineAnswer;

// Checks commandLineAnswer against a table of argument lists: an empty optional means the program
// should start, and a filled one holds the version or help text.
class TestCommandLine : public QObject {
    Q_OBJECT

    enum class Outcome { Start, Version, Help };

private slots:
    void answersOnlyHelpAndVersion_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("no argument") << QStringList{} << Outcome::Start;
        QTest::newRow("a file name") << QStringList{"numbers.txt"} << Outcome::Start;
        QTest::newRow("unknown option") << QStringList{"--fullscreen"} << Outcome::Start;
        // Read as a cluster of one-letter options, this would contain -v. The row holds the parser
        // to whole words here, so Qt's own single-dash options still start the program.
        QTest::newRow("Qt's -reverse holds a v") << QStringList{"-reverse"} << Outcome::Start;
        QTest::newRow("Qt's -stylesheet holds an h")
            << QStringList{"-stylesheet", "look.qss"} << Outcome::Start;
        // After a bare "--" the rest counts as plain arguments, so even --version no longer asks
        // for anything.
        QTest::newRow("option after the end of options")
            << QStringList{"--", "--version"} << Outcome::Start;
        QTest::newRow("--version") << QStringList{"--version"} << Outcome::Version;
        QTest::newRow("-v") << QStringList{"-v"} << Outcome::Version;
        QTest::newRow("-version") << QStringList{"-version"} << Outcome::Version;
        QTest::newRow("version after an unknown option")
            << QStringList{"--fullscreen", "--version"} << Outcome::Version;
        QTest::newRow("--help") << QStringList{"--help"} << Outcome::Help;
        QTest::newRow("-h") << QStringList{"-h"} << Outcome::Help;
        // Help wins although --version comes first, so the order of the two does not decide.
        QTest::newRow("help beside version") << QStringList{"--version", "--help"} << Outcome::Help;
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
