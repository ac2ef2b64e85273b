/*
 * Runs ParseCommandLine over a table of argument lists and compares the parsed fields with the
 * expected ones. The first file argument becomes the case, further files are reported as ignored,
 * and an option may stand before or after the file. A separate test checks that the help text
 * names the options and the file argument.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "app/CommandLine.h"

using namespace torvex;

namespace {

struct CommandLineCase {
    const char* name;
    QStringList arguments;  // after the program's name
    const char* caseFile;   // relative to the current folder; "" none
    QStringList ignoredFiles;
    bool startupReport;
    bool showHelp;
    bool refused;
    // Last and defaulted, so that only a row that expects the version has to give an eighth value.
    bool showVersion = false;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineArguments : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineArguments, NameOneCaseAndTheOptions) {
    const CommandLineCase& c = GetParam();
    const CommandLine line =
        ParseCommandLine(QStringList{QStringLiteral("TorvexTool")} + c.arguments);
    // The first character decides: "" expects an empty string, while "a.tvx" expects the absolute
    // path of that name in the folder the test runs in.
    EXPECT_EQ(line.caseFile, *c.caseFile
                                 ? QDir::current().absoluteFilePath(QString::fromUtf8(c.caseFile))
                                 : QString());
    EXPECT_EQ(line.ignoredFiles, c.ignoredFiles);
    EXPECT_EQ(line.startupReport, c.startupReport);
    EXPECT_EQ(line.showHelp, c.showHelp);
    EXPECT_EQ(line.showVersion, c.showVersion);
    // Only the presence of an error is compared, not its wording; the text is printed when the
    // check fails.
    EXPECT_EQ(!line.error.isEmpty(), c.refused) << line.error.toStdString();
}

const QString kA = QStringLiteral("a.tvx");

// A refused line still fills the other fields: the UnknownOption row expects a.tvx as its case
// together with an error. After "--" a leading dash no longer marks an option, so -odd.tvx is
// taken as a file.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineArguments,
    ::testing::Values(
        CommandLineCase{"Nothing", {}, "", {}, false, false, false},
        CommandLineCase{"OneCase", {kA}, "a.tvx", {}, false, false, false},
        CommandLineCase{"CaseWithSpaces",
                        {QStringLiteral("my cases/b 1.tvx")},
                        "my cases/b 1.tvx",
                        {},
                        false,
                        false,
                        false},
        CommandLineCase{"FurtherFilesIgnored",
                        {kA, QStringLiteral("b.tvx"), QStringLiteral("c.tvx")},
                        "a.tvx",
                        {QStringLiteral("b.tvx"), QStringLiteral("c.tvx")},
                        false,
                        false,
                        false},
        CommandLineCase{
            "Report", {QStringLiteral("--startup-report"), kA}, "a.tvx", {}, true, false, false},
        CommandLineCase{"ReportAfterTheCase",
                        {kA, QStringLiteral("--startup-report")},
                        "a.tvx",
                        {},
                        true,
                        false,
                        false},
        CommandLineCase{"Help", {QStringLiteral("--help")}, "", {}, false, true, false},
        CommandLineCase{
            "Version", {QStringLiteral("--version")}, "", {}, false, false, false, true},
        CommandLineCase{"ShortHelp", {QStringLiteral("-h"), kA}, "a.tvx", {}, false, true, false},
        CommandLineCase{
            "UnknownOption", {QStringLiteral("--open"), kA}, "a.tvx", {}, false, false, true},
        CommandLineCase{"DashNameAfterEndOfOptions",
                        {QStringLiteral("--"), QStringLiteral("-odd.tvx")},
                        "-odd.tvx",
                        {},
                        false,
                        false,
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineHelp, NamesEveryOption) {
    const QString help = CommandLineHelp();
    for (const char* option : {"--help", "--version", "--startup-report", "FILE.tvx"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(option))) << option;
}

}  // namespace
