// TorvexTool: the application object runs the main dialog until it is closed.
#include <QApplication>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/LanguageSetting.h"
#include "app/TorvexApp.h"
#include "version/TorvexVersion.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
    // The converted bytes are a temporary that lives until the end of this statement, long enough
    // for fputs to read them.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

QStringList RawArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help and --version need no window system, so they are answered before Qt starts.
    const torvex::CommandLine early = torvex::ParseCommandLine(RawArguments(argc, argv));
    if (early.showHelp || early.showVersion) {
        // When both switches are given, the help is printed and the version is not.
        Print(stdout, early.showHelp ? torvex::CommandLineHelp()
                                     : QStringLiteral("TorvexTool " TORVEX_VERSION "\n"));
        return 0;
    }
    QApplication app(argc, argv);
    // Both names are set before CTorvexApp is built, so that a QSettings made without names finds
    // them from the start.
    QCoreApplication::setOrganizationName(QString::fromUtf16(torvex::kSettingsOrganisation));
    QCoreApplication::setApplicationName(QString::fromUtf16(torvex::kSettingsApplication));
    // Parsed again because QApplication takes out the options it handles itself, such as
    // -platform. Errors are therefore judged on this second result and not on the raw arguments.
    const torvex::CommandLine commandLine = torvex::ParseCommandLine(QCoreApplication::arguments());
    if (!commandLine.error.isEmpty()) {
        Print(stderr, QStringLiteral("TorvexTool: %1\n").arg(commandLine.error));
        return 2;
    }
    // Surplus files only cause a note; the program still starts, unlike after an error, which ends
    // it with status 2.
    if (!commandLine.ignoredFiles.isEmpty())
        Print(stderr, QStringLiteral("TorvexTool: opens one case at a time; ignored: %1\n")
                          .arg(commandLine.ignoredFiles.join(QStringLiteral(", "))));
    torvex::CTorvexApp torvexApp(QCoreApplication::applicationDirPath(), commandLine);
    const int status = torvexApp.InitInstance();
    Print(stdout, torvexApp.StartupReport());
    return status;
}
