/*
 * Checks ReadFileStart on real files in the fixture's folder: the bytes it returns when it
 * succeeds, and the FileProblem it reports when it fails. Three parameterized suites feed one test
 * body each from a table, so a new case is usually just a new row. The permission test runs its
 * reads through RunAsUnprivilegedUser and gets both results back as one int.
 */
#include "files/FileReading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <ostream>
#include <string>

#include "tests/SpecialFiles.h"
#include "tests/UnprivilegedChild.h"
#include "tests/files/FileTestFolder.h"

namespace torvex {
namespace {

using files::FileProblem;
using files::ReadFileStart;
namespace fs = std::filesystem;

class FileReading : public test::FileTestFolder {};

struct StartCase {
    const char* name;
    std::string content;
    // Must agree with the limit of 10 that the test body passes to ReadFileStart.
    std::string start;  // the first 10 bytes, or fewer
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartCase.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadingTheStart : public FileReading, public testing::WithParamInterface<StartCase> {};

TEST_P(ReadingTheStart, GivesAtMostTheBytesAskedFor) {
    // The mode is changed only after the content is written. With 0444, an open that also asked
    // for write access would fail for an ordinary user.
    Write(Path("case.tvx"), GetParam().content);
    ::chmod(Path("case.tvx").c_str(), 0444);
    const auto read = ReadFileStart(Path("case.tvx"), 10);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, GetParam().start);
}

// Longer holds 13 bytes and is cut to 10, while Shorter returns its 3 without an error. Empty must
// succeed with an empty string, not fail. The names become part of the test names, so they must be
// unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(Sizes, ReadingTheStart,
                         testing::Values(StartCase{"Longer", "0123456789abc", "0123456789"},
                                         StartCase{"Exact", "0123456789", "0123456789"},
                                         StartCase{"Shorter", "012", "012"},
                                         StartCase{"Empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnreadableCase {
    const char* name;
    const char* path;  // in the test's folder, which holds a folder "folder"
    FileProblem problem;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class UnreadablePath : public FileReading, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadablePath, IsNamedAndNothingIsMade) {
    fs::create_directory(Path("folder"));
    // Taken after "folder" is made, so any difference later comes from the read.
    const auto entries = Entries();
    const auto read = ReadFileStart(Path(GetParam().path), 10);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().problem, GetParam().problem);
    EXPECT_EQ(read.error().path, Path(GetParam().path));
    EXPECT_EQ(Entries(), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnreadablePath,
    testing::Values(UnreadableCase{"Missing", "none.tvx", FileProblem::NotFound},
                    UnreadableCase{"MissingFolder", "gone/none.tvx", FileProblem::FolderNotFound},
                    UnreadableCase{"Folder", "folder", FileProblem::IsFolder}),
    [](const auto& info) { return std::string(info.param.name); });

class SpecialSource : public FileReading, public testing::WithParamInterface<test::SpecialFile> {};

// A pipe with no writer would block a read, so a hang here means it was opened.
TEST_P(SpecialSource, IsRefusedWithoutWaiting) {
    const fs::path special = test::MakeSpecialFile(GetParam(), Dir());
    ASSERT_FALSE(special.empty());
    const auto read = ReadFileStart(special, 10);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().problem, FileProblem::NotARegularFile);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialSource,
                         testing::Values(test::SpecialFile::Fifo, test::SpecialFile::Socket,
                                         test::SpecialFile::CharacterDevice),
                         [](const auto& info) { return std::string(test::NameOf(info.param)); });

// An ordinary user meets the permissions that root passes; each check answers with the problem.
TEST_F(FileReading, BlamesTheFileOrTheFolderThatMayNotBeRead) {
    fs::create_directory(Path("closed"));
    Write(Path("closed/case.tvx"), "case");
    Write(Path("secret.tvx"), "case");
    // Mode 0200 leaves the file without read permission. Mode 0600 takes search permission from
    // the folder, so the path through it fails whatever the mode of the file inside.
    const int problems = test::RunAsUnprivilegedUser(Dir(), [&] {
        ::chmod(Path("secret.tvx").c_str(), 0200);
        ::chmod(Path("closed").c_str(), 0600);
        const auto file = ReadFileStart(Path("secret.tvx"), 10);
        const auto folder = ReadFileStart(Path("closed/case.tvx"), 10);
        // A read that succeeded has no error to ask for, so 0 reports it.
        if (file || folder) {
            return 0;
        }
        // Packs two problems into one int: values 3 and 5 would give 16 * 3 + 5 = 53, and swapped
        // 85. This stays unambiguous while the folder's value is below 16.
        return 16 * static_cast<int>(file.error().problem) +
               static_cast<int>(folder.error().problem);
    });
    EXPECT_EQ(problems, 16 * static_cast<int>(FileProblem::AccessDenied) +
                            static_cast<int>(FileProblem::FolderAccessDenied));
}

}  // namespace
}  // namespace torvex
