#pragma once

#include <QString>
#include <QStringList>

namespace torvex {

// What the program's command line asks for: `TorvexTool [--startup-report] [FILE.tvx]`, or
// --help or --version.
struct CommandLine {
    QString caseFile;          // the case to open once the window is up (absolute); empty: none
    QStringList ignoredFiles;  // further files: one case is open at a time
    bool startupReport = false;
    bool showHelp = false;
    bool showVersion = false;
    QString error;  // an option the program does not know; it does not start
};

// Reads the arguments after the program's name (Qt's own options already taken out). Relative
// paths are taken from the current folder.
CommandLine ParseCommandLine(const QStringList& arguments);

// The text of --help.
QString CommandLineHelp();

}  // namespace torvex
