/*
 * Exercises ReplaceFile, and WriteAll on an open descriptor, and checks both the returned result
 * and what is left on disk. The ReplaceFile tests work in a folder that the fixture provides: they
 * put an old file, a link or a special file there, make the call, then compare content, mode or
 * folder listing with the state before. A failure comes back as a value holding a problem, a path
 * and a system error. Permission checks run in a child under an ordinary user, and refused writes
 * come from a function installed for the life of a ScopedWriteFunction.
 */
#include "files/FileReplacement.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ostream>
#include <string>

#include "files/WriteAll.h"
#include "tests/FailingWrites.h"
#include "tests/SpecialFiles.h"
#include "tests/UnprivilegedChild.h"
#include "tests/files/FileTestFolder.h"

namespace torvex {
namespace {

using files::FileProblem;
using files::ReplaceFile;
namespace fs = std::filesystem;

// Adds nothing to the folder fixture; it names the suite and is the common base of the
// parameterised fixtures below.
class FileReplacement : public test::FileTestFolder {};

// A picture-sized content that takes several writes of any size.
std::string NewContent() {
    std::string bytes;
    for (int i = 0; bytes.size() < 20000; ++i) {
        bytes += "line " + std::to_string(i) + "\n";
    }
    return bytes;
}

// Gives the permission and set-id bits without the file type. It follows links, and a failed stat
// gives 0, which is none of the modes tested, so a missing file cannot pass for a kept mode.
mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

struct OldFileCase {
    const char* name;
    // An empty string is a different case from nullptr: the file then exists with no bytes in it.
    const char* old;  // nullptr: no file yet
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of the struct.
void PrintTo(const OldFileCase& c, std::ostream* os) {
    *os << c.name;
}

class ReplacingAFile : public FileReplacement, public testing::WithParamInterface<OldFileCase> {};

TEST_P(ReplacingAFile, LeavesExactlyTheNewContentAndNoCopy) {
    const fs::path path = Path("picture.png");
    if (GetParam().old != nullptr) {
        Write(path, GetParam().old);
    }
    ASSERT_TRUE(ReplaceFile(path, NewContent()).has_value());
    EXPECT_EQ(Contents(path), NewContent());
    // The whole listing is compared, so a temporary copy left under whatever name makes this fail.
    EXPECT_EQ(Entries(), std::vector<std::string>{"picture.png"});
}

// The last argument turns the case's name into part of the test's name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    OldFiles, ReplacingAFile,
    testing::Values(OldFileCase{"NewFile", nullptr}, OldFileCase{"EmptyFile", ""},
                    OldFileCase{"ShorterFile", "old"},
                    OldFileCase{"LongerFile", "a longer old file than the new content? no"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileReplacement, KeepsTheModeTheFileHad) {
    // None of these is 0644, the mode a plain new file gets under the usual umask of 022, so a
    // replacement that did not take over the old mode would show. Each mode lets the owner write,
    // which the next round needs to fill the same file again.
    for (const mode_t mode : {0600, 0640, 0604, 0750}) {
        const fs::path path = Path("picture.png");
        Write(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(ReplaceFile(path, NewContent()).has_value());
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
    }
}

// Root may replace a read-only file; the file stays read-only and keeps its owner.
TEST_F(FileReplacement, ByRootKeepsAReadOnlyFilesModeAndOwner) {
    // Changing the owner below needs root, and so does writing over a file of mode 0444.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root replaces a file it may not write";
    }
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path path = Path("picture.png");
    Write(path, "old");
    ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ASSERT_TRUE(ReplaceFile(path, NewContent()).has_value());
    EXPECT_EQ(Contents(path), NewContent());
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0444u);
    // A copy made by root belongs to root at first, so owner and group match only if they were
    // carried over to the new file.
    EXPECT_EQ(status.st_uid, nobody->pw_uid);
    EXPECT_EQ(status.st_gid, nobody->pw_gid);
}

// A link is written through: the file it points to is replaced, the link stays, and the copy
// is made beside the file, not beside the link.
TEST_F(FileReplacement, WritesThroughALinkAndKeepsIt) {
    fs::create_directory(Path("real"));
    Write(Path("real/picture.png"), "old");
    // The link's text is relative and counts from the folder that holds the link, not from the
    // working directory of the process.
    fs::create_symlink("real/picture.png", Path("link.png"));
    ASSERT_TRUE(ReplaceFile(Path("link.png"), NewContent()).has_value());
    EXPECT_TRUE(fs::is_symlink(Path("link.png")));
    EXPECT_EQ(Contents(Path("real/picture.png")), NewContent());
    // A copy is renamed in one step only within one file system, which is why its place beside the
    // real file matters; here nothing of it may remain.
    EXPECT_EQ(EntriesOf(Path("real")), std::vector<std::string>{"picture.png"});
}

// Here the link dangles, so a plain stat of it fails although the link exists. The new file has to
// appear at the name the link holds, and must not take the place of the link itself.
TEST_F(FileReplacement, MakesTheFileALinkPointsToWhenItIsMissing) {
    fs::create_directory(Path("real"));
    fs::create_symlink("real/picture.png", Path("link.png"));
    ASSERT_TRUE(ReplaceFile(Path("link.png"), NewContent()).has_value());
    EXPECT_TRUE(fs::is_symlink(Path("link.png")));
    EXPECT_EQ(Contents(Path("real/picture.png")), NewContent());
}

// ---- What is refused by its name, before anything is opened ----------------------------

class SpecialTarget : public FileReplacement,
                      public testing::WithParamInterface<test::SpecialFile> {};

// A pipe would block an open for writing, so a hang here means it was opened.
TEST_P(SpecialTarget, IsRefusedByItsKindAndLeftAsItWas) {
    const fs::path special = test::MakeSpecialFile(GetParam(), Dir());
    ASSERT_FALSE(special.empty());
    const mode_t kind = test::FileTypeOf(special);
    // The listing is taken from the special file's own parent, because that need not be the test's
    // folder.
    const auto entries = EntriesOf(special.parent_path());
    const auto written = ReplaceFile(special, NewContent());
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().problem, FileProblem::NotARegularFile);
    EXPECT_EQ(written.error().path, special);
    // A rename over the special file would leave a regular file under its name, and the changed
    // type would show here.
    EXPECT_EQ(test::FileTypeOf(special), kind);
    EXPECT_EQ(EntriesOf(special.parent_path()), entries);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialTarget,
                         testing::Values(test::SpecialFile::Fifo, test::SpecialFile::Socket,
                                         test::SpecialFile::CharacterDevice),
                         [](const auto& info) { return std::string(test::NameOf(info.param)); });

// Writing to this device fails with ENOSPC, so a problem of NotARegularFile, not DiskFull, tells
// that the target was judged by its kind before a write was tried. The link shows that the kind is
// taken from what it points to.
TEST_F(FileReplacement, RefusesTheFullDeviceAndALinkToIt) {
    fs::create_symlink("/dev/full", Path("link.png"));
    for (const fs::path& path : {fs::path("/dev/full"), Path("link.png")}) {
        const auto written = ReplaceFile(path, NewContent());
        ASSERT_FALSE(written.has_value());
        EXPECT_EQ(written.error().problem, FileProblem::NotARegularFile);
    }
    EXPECT_EQ(test::FileTypeOf("/dev/full"), static_cast<mode_t>(S_IFCHR));
    EXPECT_TRUE(fs::is_symlink(Path("link.png")));
}

struct BadPathCase {
    const char* name;
    const char* path;  // in the test's folder, which holds a folder "folder"
    FileProblem problem;
};

void PrintTo(const BadPathCase& c, std::ostream* os) {
    *os << c.name;
}

class BadTarget : public FileReplacement, public testing::WithParamInterface<BadPathCase> {};

// The error must name the path as it was asked for. Both the test's folder and the one inside it
// are looked at afterwards, since a stray copy could land in either.
TEST_P(BadTarget, IsNamedAndNothingIsMade) {
    fs::create_directory(Path("folder"));
    const auto entries = Entries();
    const auto written = ReplaceFile(Path(GetParam().path), NewContent());
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().problem, GetParam().problem);
    EXPECT_EQ(written.error().path, Path(GetParam().path));
    EXPECT_EQ(Entries(), entries);
    EXPECT_TRUE(EntriesOf(Path("folder")).empty());
}

// The long name lies in a folder that exists, so its length is the one thing wrong with it and
// FolderNotFound cannot come first.
INSTANTIATE_TEST_SUITE_P(
    Paths, BadTarget,
    testing::Values(BadPathCase{"Folder", "folder", FileProblem::IsFolder},
                    BadPathCase{"MissingFolder", "gone/picture.png", FileProblem::FolderNotFound},
                    BadPathCase{"NameTooLong",
                                "folder/nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
                                "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
                                "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
                                "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
                                "nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn"
                                "nnnnnnnnnnnnnnnnnnnnnnnnnn.png",
                                FileProblem::NameTooLong}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What an ordinary user may not do ----------------------------------------------------
// Each check runs in a child that is that user and answers with the problem it met.
constexpr int kNoProblem = 254;

// The child answers with a single int, so a failure is cut down to its problem; the path and the
// system error do not reach the parent.
int ProblemCode(const Expected<void, files::FileFailure>& result) {
    return result ? kNoProblem : static_cast<int>(result.error().problem);
}

int Code(FileProblem problem) {
    return static_cast<int>(problem);
}

TEST_F(FileReplacement, RefusesAReadOnlyFileAndLeavesIt) {
    Write(Path("picture.png"), "old");
    // The folder stays writable, and a rename asks for rights on the folder, not on the file it
    // replaces. Without a check of the file's own permission the replacement would therefore
    // succeed.
    const int problem = test::RunAsUnprivilegedUser(Dir(), [&] {
        ::chmod(Path("picture.png").c_str(), 0444);
        return ProblemCode(ReplaceFile(Path("picture.png"), NewContent()));
    });
    EXPECT_EQ(problem, Code(FileProblem::AccessDenied));
    EXPECT_EQ(Contents(Path("picture.png")), "old");
}

// The copy that replaces the file is made in its folder: the folder is to blame, even when the
// file itself may be written.
TEST_F(FileReplacement, BlamesAFolderThatMayNotBeWrittenAndLeavesTheFile) {
    fs::create_directory(Path("folder"));
    Write(Path("folder/old.png"), "old");
    // Mode 0555 still lets names be looked up and listed but lets none be added, so the making of
    // the copy is what fails.
    const int problems = test::RunAsUnprivilegedUser(Dir(), [&] {
        ::chmod(Path("folder").c_str(), 0555);
        const int old = ProblemCode(ReplaceFile(Path("folder/old.png"), NewContent()));
        const int fresh = ProblemCode(ReplaceFile(Path("folder/new.png"), NewContent()));
        // Two answers are folded into one: if they differ, kNoProblem is returned, which does not
        // equal the problem expected below. AccessDenied for the old file and FolderNotWritable
        // for the new one would give 254.
        return old == fresh ? old : kNoProblem;
    });
    EXPECT_EQ(problems, Code(FileProblem::FolderNotWritable));
    EXPECT_EQ(Contents(Path("folder/old.png")), "old");
    EXPECT_EQ(EntriesOf(Path("folder")), std::vector<std::string>{"old.png"});
}

// ---- Writes the system refuses, injected through the seam --------------------------------

class RefusedWriteMidFile : public FileReplacement,
                            public testing::WithParamInterface<test::RefusedWrite> {};

TEST_P(RefusedWriteMidFile, LeavesTheOldFileByteForByteAndSaysWhy) {
    const std::string old = "the picture that was there before\n";
    Write(Path("picture.png"), old);
    Expected<void, files::FileFailure> written;
    {
        // The limit of 4096 lies well inside the 20000 bytes of new content, so the failure is met
        // part way. The braces end the replacement of the write function before the checks run.
        files::testing::ScopedWriteFunction refusing(test::FailAfter(4096, GetParam().error));
        written = ReplaceFile(Path("picture.png"), NewContent());
    }
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().problem, GetParam().problem);
    EXPECT_EQ(written.error().error, GetParam().error);
    // The path named is the one the caller gave, not that of the temporary copy whose write was
    // refused.
    EXPECT_EQ(written.error().path, Path("picture.png"));
    EXPECT_FALSE(written.error().SystemText().empty());
    EXPECT_EQ(Contents(Path("picture.png")), old);
    EXPECT_EQ(Entries(), std::vector<std::string>{"picture.png"});
}

INSTANTIATE_TEST_SUITE_P(Errors, RefusedWriteMidFile, testing::ValuesIn(test::kRefusedWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes that take a few bytes at a time, or are interrupted by a signal, are carried on until
// everything is written.
TEST_F(FileReplacement, CarriesOnAfterShortAndInterruptedWrites) {
    int calls = 0;
    // Every third call fails with EINTR and the others take at most 7 bytes, so 20000 bytes need
    // at least 2858 calls that succeed. The cast gives both returns the type ssize_t, without
    // which the lambda's return type could not be deduced.
    files::testing::ScopedWriteFunction stuttering([&](int fd, const void* bytes, std::size_t n) {
        if (++calls % 3 == 0) {
            errno = EINTR;
            return static_cast<ssize_t>(-1);
        }
        return ::write(fd, bytes, std::min<std::size_t>(n, 7));
    });
    ASSERT_TRUE(ReplaceFile(Path("picture.png"), NewContent()).has_value());
    EXPECT_EQ(Contents(Path("picture.png")), NewContent());
}

// A write that takes nothing and gives no reason would be repeated for ever; it is a failure.
TEST_F(FileReplacement, GivesUpOnAWriteThatTakesNothing) {
    Write(Path("picture.png"), "old");
    files::testing::ScopedWriteFunction stuck(
        [](int, const void*, std::size_t) { return static_cast<ssize_t>(0); });
    const auto written = ReplaceFile(Path("picture.png"), NewContent());
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().problem, FileProblem::WriteFailed);
    EXPECT_EQ(Contents(Path("picture.png")), "old");
}

// This form of ReplaceFile takes a function that writes the content piece by piece to a sink. The
// producer here fails after its first piece was accepted, so the old file survives only if the
// pieces go elsewhere until the producer has succeeded.
TEST_F(FileReplacement, PassesOnTheProducersFailureAndLeavesTheOldFile) {
    Write(Path("case.tvx"), "old");
    // A reading problem is used because it cannot be mistaken for a failure of the writing itself.
    const files::FileFailure unreadable{FileProblem::ReadFailed, Path("case.tvx"), EIO};
    const auto written = ReplaceFile(Path("case.tvx"), [&](files::ByteSink& sink) {
        EXPECT_TRUE(sink.Write("the first part").has_value());
        return Expected<void, files::FileFailure>(Unexpected(unreadable));
    });
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().problem, FileProblem::ReadFailed);
    EXPECT_EQ(Contents(Path("case.tvx")), "old");
    EXPECT_EQ(Entries(), std::vector<std::string>{"case.tvx"});
}

// ---- Standard output and other open files -------------------------------------------------

TEST(WritingAnOpenFile, SaysThatTheFullDeviceIsFull) {
    // Opened directly, as ReplaceFile refuses devices. The open succeeds, and it is the write that
    // fails with ENOSPC.
    const int fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // There is no path for an open descriptor, so the caller passes a label, which comes back as
    // the path of the failure.
    const auto written = files::WriteAll(fd, NewContent(), "standard output");
    ::close(fd);
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().problem, FileProblem::DiskFull);
    EXPECT_EQ(written.error().error, ENOSPC);
    EXPECT_EQ(written.error().path, "standard output");
}

}  // namespace
}  // namespace torvex
