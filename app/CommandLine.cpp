/*
 * Turns the argument list into a CommandLine in one pass and holds the help text. Nothing is acted
 * on here: flags, files and an unknown option are only recorded for the caller.
 */
#include "app/CommandLine.h"

#include <QFileInfo>

namespace torvex {

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    bool optionsEnded = false;
    QStringList files;
    for (const QString& argument : arguments.mid(1)) {
        // After a bare -- even -a.tvx is a file; before it, whatever starts with a dash is an
        // option, a lone dash included.
        if (optionsEnded || !argument.startsWith(u'-')) {
            files << argument;
        } else if (argument == u"--") {
            optionsEnded = true;
        } else if (argument == u"-h" || argument == u"--help") {
            line.showHelp = true;
        } else if (argument == u"--version") {
            line.showVersion = true;
        } else if (argument == u"--startup-report") {
            line.startupReport = true;
        } else if (line.error.isEmpty()) {
            // Only the first unknown option is kept: -x -y reports -x, and parsing goes on.
            line.error = QStringLiteral("unknown option %1 (see --help)").arg(argument);
        }
    }
    if (!files.isEmpty())
        line.caseFile = QFileInfo(files.takeFirst()).absoluteFilePath();
    // takeFirst has removed the case file, so a.tvx b.tvx leaves just b.tvx here.
    line.ignoredFiles = files;
    return line;
}

QString CommandLineHelp() {
    return QStringLiteral(
        "Usage: TorvexTool [--startup-report] [FILE.tvx]\n"
        "Sizes a servo drive in a window. FILE.tvx, when given, is opened as File > Open does\n"
        "once the window is up; one case is open at a time, so further files are ignored.\n"
        "\n"
        "  -h, --help          show this text and quit\n"
        "  --version           show the version and quit\n"
        "  --startup-report    start as usual, open FILE.tvx, then print the program's folder,\n"
        "                      the English library, the user guides found and the case opened,\n"
        "                      and quit; the status is 0 when all of them were found\n");
}

}  // namespace torvex
