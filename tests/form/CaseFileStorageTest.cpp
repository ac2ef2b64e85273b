/*
 * Checks reading the start of a case file and saving a new image over it, on real files in a
 * temporary folder. ReadCaseFileStart gives at most the first 1000 bytes; SaveCaseFileImage
 * replaces those bytes and keeps whatever follows them. The tests prepare a StorageDir, make one
 * or both calls and compare the file, the folder listing and the reported FileProblem with what is
 * expected. Where a right, a size limit or the memory used matters, the call runs in a child
 * process or under a limit that is lifted before the checks.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ostream>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseRecord.h"
#include "form/CaseFileStorage.h"
#include "tests/SpecialFiles.h"
#include "tests/UnprivilegedChild.h"

namespace torvex {
namespace {

// A failed ASSERT leaves only this helper, not the test that called it. GoogleTest allows ASSERT
// only in functions that return void.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives a null array, which compares equal to an empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An image of one repeated letter differs from an encoded case, so old and new bytes are easy to
// tell apart.
CaseFileImage Image(char fill) {
    CaseFileImage image;
    image.fill(static_cast<unsigned char>(fill));
    return image;
}

// The length is passed because an image may hold zero bytes, at which a plain C string would end.
QByteArray Bytes(const CaseFileImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.data()),
                      static_cast<qsizetype>(image.size()));
}

// A case file as the program writes it: a new form's case.
QByteArray CaseBytes() {
    return Bytes(*EncodeCaseFile(CaptureCaseTexts(CaseRecord{})));
}

using files::FileProblem;

// Turns the reported path back into a QString, so that it can be compared with the path the test
// asked for.
QString PathOf(const files::FileFailure& failure) {
    return QString::fromStdString(failure.path.string());
}

// A temporary folder with a file "case.tvx" of the given content (none when null), a folder
// "folder" and a name inside a folder that does not exist.
class StorageDir {
  public:
    explicit StorageDir(const QByteArray& content) {
        // Null and empty are different here: QByteArray() makes no file, while QByteArray("")
        // makes one of no bytes.
        if (!content.isNull()) {
            WriteBytes(CasePath(), content);
        }
        QDir(m_dir.path()).mkdir(QStringLiteral("folder"));
    }
    QString CasePath() const { return m_dir.filePath(QStringLiteral("case.tvx")); }
    QString Folder() const { return m_dir.filePath(QStringLiteral("folder")); }
    QString InMissingFolder() const { return m_dir.filePath(QStringLiteral("gone/case.tvx")); }
    QString Root() const { return m_dir.path(); }

  private:
    QTemporaryDir m_dir;
};

struct ReadCase {
    const char* name;
    QByteArray content;  // null: no file
    int expectedBytes;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadingACaseFile : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingACaseFile, GivesAtMostTheFirst1000Bytes) {
    StorageDir dir(GetParam().content);
    // Reading must not ask for write access, so the file is made read-only first.
    QFile::setPermissions(dir.CasePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const auto result = ReadCaseFileStart(dir.CasePath());
    ASSERT_TRUE(result.has_value());
    const QByteArray& bytes = *result;
    EXPECT_EQ(bytes.size(), GetParam().expectedBytes);
    // For content shorter than 1000 bytes left() gives all of it, so the 30 byte case expects 30
    // bytes and the 1500 byte case the first 1000.
    EXPECT_EQ(bytes, GetParam().content.left(1000));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ReadingACaseFile,
    ::testing::Values(ReadCase{"Exact", QByteArray(1000, 'a'), 1000},
                      ReadCase{"LongerFileReadOnlyToo", QByteArray(1500, 'b'), 1000},
                      ReadCase{"Short", QByteArray(30, 'c'), 30},
                      ReadCase{"Empty", QByteArray(""), 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// The folder's path is known only once a test runs, so a parameter names the kind of target and
// PathOf turns it into a path.
enum class Target { MissingFile, MissingFolder, Folder };

QString PathOf(const StorageDir& dir, Target target) {
    switch (target) {
        case Target::MissingFile:
            return dir.CasePath();
        case Target::MissingFolder:
            return dir.InMissingFolder();
        case Target::Folder:
            return dir.Folder();
    }
    return {};
}

struct BadPathCase {
    const char* name;
    Target target;
    FileProblem readProblem;
    // Not looked at for MissingFile, since the test does not save there.
    FileProblem writeProblem;
};

void PrintTo(const BadPathCase& c, std::ostream* os) {
    *os << c.name;
}

class BadCasePath : public ::testing::TestWithParam<BadPathCase> {};

TEST_P(BadCasePath, IsReportedAndCreatesNothing) {
    const BadPathCase& c = GetParam();
    // The braces matter: with round brackets this line would declare a function called dir instead
    // of an object.
    StorageDir dir{QByteArray()};
    const QString path = PathOf(dir, c.target);
    const QStringList before = QDir(dir.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const auto read = ReadCaseFileStart(path);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().problem, c.readProblem);
    EXPECT_EQ(PathOf(read.error()), path);
    EXPECT_EQ(QDir(dir.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    // Saving to a missing file in an existing folder is no error but makes the file, as the
    // NewFile case of WritingACaseFile expects.
    if (c.target != Target::MissingFile) {
        const auto saved = SaveCaseFileImage(path, Image('x'));
        ASSERT_FALSE(saved.has_value());
        EXPECT_EQ(saved.error().problem, c.writeProblem);
        EXPECT_TRUE(QDir(dir.Folder()).isEmpty());
        EXPECT_EQ(QDir(dir.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, BadCasePath,
    ::testing::Values(BadPathCase{"MissingFile", Target::MissingFile, FileProblem::NotFound,
                                  FileProblem::NotFound},
                      BadPathCase{"MissingFolder", Target::MissingFolder,
                                  FileProblem::FolderNotFound, FileProblem::FolderNotFound},
                      BadPathCase{"FolderChosen", Target::Folder, FileProblem::IsFolder,
                                  FileProblem::IsFolder}),
    [](const ::testing::TestParamInfo<BadPathCase>& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    QByteArray before;  // null: no file yet
    // What must still follow the image afterwards: the old bytes from position 1000 on.
    QByteArray tailKept;
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class WritingACaseFile : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritingACaseFile, ReplacesTheFirst1000BytesAndKeepsTheRest) {
    const WriteCase& c = GetParam();
    StorageDir dir(c.before);
    const CaseFileImage image = Image('n');
    ASSERT_TRUE(SaveCaseFileImage(dir.CasePath(), image).has_value());
    // For CaseFileKeepsItsTail the old file has 1000 + 10 bytes; the first 1000 become the image
    // and the last 10 stay as they were.
    EXPECT_EQ(ReadAll(dir.CasePath()), Bytes(image) + c.tailKept);
    // Only the case file is left behind: no temporary file.
    EXPECT_EQ(QDir(dir.Root()).entryList(QDir::Files).size(), 1);
}

// The short file holds zero bytes, so its length of 4 is given. It ends before byte 1000, which
// leaves no tail to keep.
INSTANTIATE_TEST_SUITE_P(
    Files, WritingACaseFile,
    ::testing::Values(WriteCase{"NewFile", QByteArray(), QByteArray()},
                      WriteCase{"EmptyFile", QByteArray(""), QByteArray()},
                      WriteCase{"ShortCaseFile", QByteArray("1\0\r\0", 4), QByteArray()},
                      WriteCase{"CaseFile", CaseBytes(), QByteArray()},
                      WriteCase{"CaseFileKeepsItsTail", CaseBytes() + QByteArray("tail bytes"),
                                QByteArray("tail bytes")}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// A plain TEST does not use the parameterised fixture of the same name. The parameterised tests
// are registered with their prefix, as Files/WritingACaseFile, so the two suites stay apart.
TEST(WritingACaseFile, KeepsTheFilePermissions) {
    StorageDir dir(CaseBytes());
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(dir.CasePath(), mode);
    ASSERT_TRUE(SaveCaseFileImage(dir.CasePath(), Image('n')).has_value());
    // Owner, group and others (the user bits only repeat the owner's for the running user).
    constexpr int kModeBits = 0x7077;
    // The mode set is 0x6040: read and write for the owner, read for the group. Qt reports the
    // running user's rights as further bits, 0x0600 for the owner, and the mask removes them.
    EXPECT_EQ(QFile::permissions(dir.CasePath()).toInt() & kModeBits, mode.toInt() & kModeBits);
}

TEST(WritingACaseFile, WritesThroughALinkAndKeepsIt) {
    StorageDir dir(CaseBytes() + QByteArray("tail"));
    const QString link = QDir(dir.Root()).filePath(QStringLiteral("link.tvx"));
    // QFile::link takes the existing file first and the name of the new link second.
    ASSERT_TRUE(QFile::link(dir.CasePath(), link));
    ASSERT_TRUE(SaveCaseFileImage(link, Image('n')).has_value());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The tail has to come from the file the link points to, so both the reading of the old bytes
    // and the replacing go through the link.
    EXPECT_EQ(ReadAll(dir.CasePath()), Bytes(Image('n')) + QByteArray("tail"));
}

// Lowers the largest file this process may write, as a full disk would: a longer write fails
// (EFBIG) instead of stopping the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Unless this signal is ignored, its default action ends the process on the first write
        // past the limit.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the
        // soft one again without being root.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

  private:
    rlimit m_saved{};
};

TEST(WritingACaseFile, AWriteThatFailsHalfwayLeavesThePreviousFile) {
    const QByteArray previous = CaseBytes() + QByteArray(500, 't');
    StorageDir dir(previous);
    Expected<void, files::FileFailure> saved;
    {
        // The new file would have 1000 + 500 = 1500 bytes. With a limit of 1200 the image fits and
        // the write breaks off inside the tail. The limit holds for the whole process, so the
        // braces lift it before the checks.
        FileSizeLimit limit(1200);
        saved = SaveCaseFileImage(dir.CasePath(), Image('n'));
    }
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().problem, FileProblem::WriteFailed);
    EXPECT_FALSE(saved.error().SystemText().empty());
    EXPECT_EQ(ReadAll(dir.CasePath()), previous);
    EXPECT_EQ(QDir(dir.Root()).entryList(QDir::Files).size(), 1);
}

// The checks below need an ordinary user: root reads and writes whatever the permissions say.
// Each runs in a child that is that user and answers with the problem it met (or kNoProblem).
constexpr int kNoProblem = 254;

// A template, because reading gives bytes on success and saving gives nothing, while both fail
// with the same type.
template <typename T>
int ProblemCode(const Expected<T, files::FileFailure>& result) {
    return result ? kNoProblem : static_cast<int>(result.error().problem);
}

int Code(FileProblem problem) {
    return static_cast<int>(problem);
}

TEST(WritingACaseFile, RefusesAReadOnlyFileAndLeavesIt) {
    const QByteArray previous = CaseBytes() + QByteArray(200, 't');
    StorageDir dir(previous);
    // The folder remains writable, so putting a new copy in the file's place would be allowed by
    // the system; the refusal has to come from looking at the file's own permissions.
    const int problem = test::RunAsUnprivilegedUser(dir.Root().toStdString(), [&] {
        QFile::setPermissions(dir.CasePath(), QFileDevice::ReadOwner);
        return ProblemCode(SaveCaseFileImage(dir.CasePath(), Image('n')));
    });
    EXPECT_EQ(problem, Code(FileProblem::AccessDenied));
    EXPECT_EQ(ReadAll(dir.CasePath()), previous);
}

struct FolderCase {
    const char* name;
    QByteArray content;  // null: no file in the folder yet
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class SavingInAReadOnlyFolder : public ::testing::TestWithParam<FolderCase> {};

// The copy that replaces the file is written in its folder: the folder is to blame, not the
// file, even when the file itself may be written.
TEST_P(SavingInAReadOnlyFolder, BlamesTheFolderAndLeavesTheFile) {
    // The root gets no case file; the test puts it in the inner folder, whose rights can be
    // changed without touching the root.
    StorageDir dir{QByteArray()};
    const QString path = QDir(dir.Folder()).filePath(QStringLiteral("case.tvx"));
    if (!GetParam().content.isNull()) {
        WriteBytes(path, GetParam().content);
    }
    const int problem = test::RunAsUnprivilegedUser(dir.Root().toStdString(), [&] {
        // Reading and entering the folder stay allowed, so the file can be found and read. Only
        // adding, renaming or removing names in it is denied.
        QFile::setPermissions(dir.Folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        return ProblemCode(SaveCaseFileImage(path, Image('n')));
    });
    // The owner's write permission is given back so that the temporary folder can be emptied when
    // dir goes out of scope.
    QFile::setPermissions(dir.Folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(problem, Code(FileProblem::FolderNotWritable));
    // For NewFile both sides are null arrays: no file was there and none was made.
    EXPECT_EQ(ReadAll(path), GetParam().content);
}

INSTANTIATE_TEST_SUITE_P(Files, SavingInAReadOnlyFolder,
                         ::testing::Values(FolderCase{"NewFile", QByteArray()},
                                           FolderCase{"WritableFile", CaseBytes()}),
                         [](const ::testing::TestParamInfo<FolderCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ReadingACaseFile, RefusesAFileWithoutReadPermission) {
    StorageDir dir(QByteArray(1000, 'o'));
    const int problem = test::RunAsUnprivilegedUser(dir.Root().toStdString(), [&] {
        // The folder can still be searched, so the file is found and it is the file's own missing
        // read permission that is reported.
        QFile::setPermissions(dir.CasePath(), QFileDevice::WriteOwner);
        return ProblemCode(ReadCaseFileStart(dir.CasePath()));
    });
    EXPECT_EQ(problem, Code(FileProblem::AccessDenied));
}

TEST(ReadingACaseFile, RefusesAFileInAFolderItMayNotLookInto) {
    StorageDir dir{QByteArray()};
    const QString path = QDir(dir.Folder()).filePath(QStringLiteral("case.tvx"));
    WriteBytes(path, QByteArray(1000, 'o'));
    const int problem = test::RunAsUnprivilegedUser(dir.Root().toStdString(), [&] {
        // Without the execute right a folder's names can be listed but nothing in it can be
        // reached. The file's own permissions do not come into it, so the folder is the one to
        // blame.
        QFile::setPermissions(dir.Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return ProblemCode(ReadCaseFileStart(path));
    });
    // Removing what is inside the folder needs the execute right too, so it is restored before the
    // clean-up.
    QFile::setPermissions(dir.Folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(problem, Code(FileProblem::FolderAccessDenied));
}

// ---- Names longer than the system allows -------------------------------------------------

struct LongNameCase {
    const char* name;
    int nameLength;  // one name longer than a folder entry may be
    int depth;       // or a path longer than the system takes, of short names
};

void PrintTo(const LongNameCase& c, std::ostream* os) {
    *os << c.name;
}

class LongCasePath : public ::testing::TestWithParam<LongNameCase> {};

// Nothing is created on the way to the path. The folders of the deep case do not exist, yet the
// length must be reported and not a missing folder.
TEST_P(LongCasePath, IsReportedAsTooLongOnOpenAndSave) {
    StorageDir dir{QByteArray()};
    QString path = dir.Root();
    for (int level = 0; level < GetParam().depth; ++level) {
        path += QLatin1Char('/') + QString(200, QLatin1Char('d'));
    }
    path += QLatin1Char('/') + QString(GetParam().nameLength, QLatin1Char('n')) +
            QStringLiteral(".tvx");

    const auto read = ReadCaseFileStart(path);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().problem, FileProblem::NameTooLong);
    const auto saved = SaveCaseFileImage(path, Image('n'));
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().problem, FileProblem::NameTooLong);
    EXPECT_FALSE(saved.error().SystemText().empty());
}

// On Linux a single name may have 255 bytes and a path 4096. The first case has one name of 300 +
// 4 characters. The second has names of 200, each allowed by itself, but 25 levels of 201
// characters make 5025.
INSTANTIATE_TEST_SUITE_P(Paths, LongCasePath,
                         ::testing::Values(LongNameCase{"LongName", 300, 0},
                                           LongNameCase{"LongPath", 8, 25}),
                         [](const ::testing::TestParamInfo<LongNameCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Devices, pipes and sockets ----------------------------------------------------------

class SpecialCaseFile : public ::testing::TestWithParam<test::SpecialFile> {};

// Neither Open nor Save waits on a pipe or touches a device: both refuse it by its kind, and
// Save leaves it in place (as root, /dev/null stays the system's device).
TEST_P(SpecialCaseFile, IsRefusedByOpenAndSaveAndLeftAsItWas) {
    StorageDir dir{QByteArray()};
    const std::filesystem::path special =
        test::MakeSpecialFile(GetParam(), dir.Root().toStdString());
    ASSERT_FALSE(special.empty());
    const QString path = QString::fromStdString(special.string());
    const mode_t kind = test::FileTypeOf(special);

    const auto read = ReadCaseFileStart(path);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().problem, FileProblem::NotARegularFile);
    const auto saved = SaveCaseFileImage(path, Image('n'));
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().problem, FileProblem::NotARegularFile);
    EXPECT_EQ(test::FileTypeOf(special), kind);
    // QDir::System is needed for pipes, sockets and devices to be listed, and QDir::Hidden shows a
    // copy whose name starts with a dot. One entry is expected when the special file was made in
    // the root, none when it lies elsewhere; the inner folder is not counted.
    EXPECT_EQ(QDir(dir.Root()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(),
              special.parent_path() == dir.Root().toStdString() ? 1 : 0);
}

// The link itself must survive too: a save that renamed its copy over the given path would leave a
// regular file where the link was.
TEST_P(SpecialCaseFile, IsRefusedThroughALink) {
    StorageDir dir{QByteArray()};
    const std::filesystem::path special =
        test::MakeSpecialFile(GetParam(), dir.Root().toStdString());
    ASSERT_FALSE(special.empty());
    const QString link = QDir(dir.Root()).filePath(QStringLiteral("link.tvx"));
    ASSERT_TRUE(QFile::link(QString::fromStdString(special.string()), link));

    const auto saved = SaveCaseFileImage(link, Image('n'));
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().problem, FileProblem::NotARegularFile);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialCaseFile,
                         ::testing::Values(test::SpecialFile::Fifo, test::SpecialFile::Socket,
                                           test::SpecialFile::CharacterDevice),
                         [](const ::testing::TestParamInfo<test::SpecialFile>& info) {
                             return std::string(test::NameOf(info.param));
                         });

// ---- A large old file --------------------------------------------------------------------

// The resident memory the process has now, in kilobytes.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/statm"));
    // A result of 0 makes the growth measured from it look larger, so a failed reading cannot hide
    // memory that was used.
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // The second field counts resident pages. With pages of 4096 bytes, 2500 of them give 2500 * 4
    // = 10000 kilobytes.
    const QList<QByteArray> pages = status.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Linux gives this peak in kilobytes. It never falls during the life of a process, so memory that
// was taken and freed again during the save still counts.
long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Saving over a file of 128 MB keeps its tail byte for byte, and the memory the save takes does
// not grow with the file: the tail is never held whole. Measured in a child, whose peak starts
// at what it holds when it is forked.
TEST(WritingACaseFile, KeepsTheTailOfALargeFileWithoutHoldingIt) {
    constexpr qint64 kFileBytes = 128LL * 1024 * 1024;
    constexpr long kMostExtraKilobytes = 32 * 1024;
    StorageDir dir{QByteArray()};
    {
        QFile file(dir.CasePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(CaseBytes());
        ASSERT_TRUE(file.resize(kFileBytes));  // sparse: no disk space for the zeros
        // Marks at the middle and the very end show whether the tail kept its place: a shift of
        // one byte would move them away from where they are read below.
        ASSERT_TRUE(file.seek(kFileBytes / 2));
        file.write("middle");
        ASSERT_TRUE(file.seek(kFileBytes - 3));
        file.write("end");
    }
    // The child's save changes the file on disk, so the parent can check the content afterwards.
    // Only the number of megabytes comes back through the return value.
    const int extraMegabytes = test::RunInChild([&] {
        const long before = ResidentKilobytes();
        if (!SaveCaseFileImage(dir.CasePath(), Image('n'))) {
            return test::kChildFailed;
        }
        // If 20480 kilobytes were held before and the peak is 28672, the result is 8. The cap of
        // 250 is still far above the 32 allowed, so a capped value fails the check as well.
        return static_cast<int>(std::min(250L, (PeakResidentKilobytes() - before) / 1024));
    });
    EXPECT_LT(extraMegabytes, kMostExtraKilobytes / 1024);

    QFile saved(dir.CasePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.size(), kFileBytes);
    // Short pieces are read at chosen places, so the check does not load the whole file either.
    EXPECT_EQ(saved.read(1000), Bytes(Image('n')));
    ASSERT_TRUE(saved.seek(kFileBytes / 2));
    EXPECT_EQ(saved.read(6), QByteArray("middle"));
    ASSERT_TRUE(saved.seek(kFileBytes - 3));
    EXPECT_EQ(saved.read(3), QByteArray("end"));
}

}  // namespace
}  // namespace torvex
