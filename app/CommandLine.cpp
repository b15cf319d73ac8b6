// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "engine/GlobalRecord.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

namespace quorvane {

std::optional<QString> commandLineAnswer(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's own one-dash options such as -reverse are whole words, not bundles of -r, -e, -v...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral(QUORVANE_DESCRIPTION "\nWithout an option it opens its windows; any other "
                                            "argument is ignored."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Prints this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Prints the program's version and exits."));
    parser.addOptions({help, version});
    // An unknown option makes parse() report an error, yet every known option is still read.
    parser.parse(arguments);
    if (parser.isSet(help))
        return parser.helpText();
    if (parser.isSet(version))
        return productName() + QStringLiteral(" " QUORVANE_FILE_VERSION "\n");
    return std::nullopt;
}

std::optional<int> answerCommandLine(int& argc, char** argv) {
#if defined(__EMSCRIPTEN__)
    // The page starts the program without arguments: there is nothing to answer, and Qt's
    // command line parser stays out of the download.
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return std::nullopt;
#else
    const QCoreApplication application(argc, argv);
    const std::optional<QString> answer = commandLineAnswer(QCoreApplication::arguments());
    if (!answer)
        return std::nullopt;
    QTextStream(stdout) << *answer;
    return EXIT_SUCCESS;
#endif
}

} // namespace quorvane
