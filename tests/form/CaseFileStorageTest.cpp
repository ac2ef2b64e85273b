#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <ostream>
#include <variant>

#include "form/CaseFileStorage.h"

namespace torvex {
namespace {

bool RunningAsRoot() {
    return geteuid() == 0;
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

CaseFileImage Image(char fill) {
    CaseFileImage image;
    image.fill(static_cast<unsigned char>(fill));
    return image;
}

QByteArray Bytes(const CaseFileImage& image) {
    return QByteArray(reinterpret_cast<const char*>(image.data()),
                      static_cast<qsizetype>(image.size()));
}

// A temporary folder with a file "case.tvx" of the given content (none when null), a folder
// "folder" and a name inside a folder that does not exist.
class StorageDir {
  public:
    explicit StorageDir(const QByteArray& content) {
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
    QFile::setPermissions(dir.CasePath(), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    const auto result = ReadCaseFileStart(dir.CasePath());
    ASSERT_TRUE(std::holds_alternative<QByteArray>(result));
    const QByteArray& bytes = std::get<QByteArray>(result);
    EXPECT_EQ(bytes.size(), GetParam().expectedBytes);
    EXPECT_EQ(bytes, GetParam().content.left(1000));
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, ReadingACaseFile,
    ::testing::Values(ReadCase{"Exact", QByteArray(1000, 'a'), 1000},
                      ReadCase{"LongerFileReadOnlyToo", QByteArray(1500, 'b'), 1000},
                      ReadCase{"Short", QByteArray(30, 'c'), 30},
                      ReadCase{"Empty", QByteArray(""), 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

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
    FileProblem writeProblem;
};

void PrintTo(const BadPathCase& c, std::ostream* os) {
    *os << c.name;
}

class BadCasePath : public ::testing::TestWithParam<BadPathCase> {};

TEST_P(BadCasePath, IsReportedAndCreatesNothing) {
    const BadPathCase& c = GetParam();
    StorageDir dir{QByteArray()};
    const QString path = PathOf(dir, c.target);
    const QStringList before = QDir(dir.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const auto read = ReadCaseFileStart(path);
    ASSERT_TRUE(std::holds_alternative<FileFailure>(read));
    EXPECT_EQ(std::get<FileFailure>(read).problem, c.readProblem);
    EXPECT_EQ(std::get<FileFailure>(read).path, path);
    EXPECT_EQ(QDir(dir.Root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    if (c.target != Target::MissingFile) {
        const auto failure = SaveCaseFileImage(path, Image('x'));
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->problem, c.writeProblem);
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
                      BadPathCase{"FolderChosen", Target::Folder, FileProblem::IsDirectory,
                                  FileProblem::IsDirectory}),
    [](const ::testing::TestParamInfo<BadPathCase>& info) { return std::string(info.param.name); });

struct WriteCase {
    const char* name;
    QByteArray before;  // null: no file yet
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
    ASSERT_FALSE(SaveCaseFileImage(dir.CasePath(), image).has_value());
    EXPECT_EQ(ReadAll(dir.CasePath()), Bytes(image) + c.tailKept);
    // Only the case file is left behind: no temporary file.
    EXPECT_EQ(QDir(dir.Root()).entryList(QDir::Files).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WritingACaseFile,
    ::testing::Values(WriteCase{"NewFile", QByteArray(), QByteArray()},
                      WriteCase{"ShorterFile", QByteArray(12, 'o'), QByteArray()},
                      WriteCase{"SameSize", QByteArray(1000, 'o'), QByteArray()},
                      WriteCase{"LongerFileKeepsItsTail",
                                QByteArray(1000, 'o') + QByteArray("tail bytes"),
                                QByteArray("tail bytes")}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(WritingACaseFile, KeepsTheFilePermissions) {
    StorageDir dir(QByteArray(1000, 'o'));
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(dir.CasePath(), mode);
    ASSERT_FALSE(SaveCaseFileImage(dir.CasePath(), Image('n')).has_value());
    // Owner, group and others (the user bits only repeat the owner's for the running user).
    constexpr int kModeBits = 0x7077;
    EXPECT_EQ(QFile::permissions(dir.CasePath()).toInt() & kModeBits, mode.toInt() & kModeBits);
}

TEST(WritingACaseFile, WritesThroughALinkAndKeepsIt) {
    StorageDir dir(QByteArray(1000, 'o') + QByteArray("tail"));
    const QString link = QDir(dir.Root()).filePath(QStringLiteral("link.tvx"));
    ASSERT_TRUE(QFile::link(dir.CasePath(), link));
    ASSERT_FALSE(SaveCaseFileImage(link, Image('n')).has_value());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(dir.CasePath()), Bytes(Image('n')) + QByteArray("tail"));
}

// Lowers the largest file this process may write, as a full disk would: a longer write fails
// (EFBIG) instead of stopping the process.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }

  private:
    rlimit m_saved{};
};

TEST(WritingACaseFile, AWriteThatFailsHalfwayLeavesThePreviousFile) {
    const QByteArray previous = QByteArray(1000, 'o') + QByteArray(500, 't');
    StorageDir dir(previous);
    std::optional<FileFailure> failure;
    {
        FileSizeLimit limit(1200);
        failure = SaveCaseFileImage(dir.CasePath(), Image('n'));
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, FileProblem::WriteFailed);
    EXPECT_FALSE(failure->systemText.isEmpty());
    EXPECT_EQ(ReadAll(dir.CasePath()), previous);
    EXPECT_EQ(QDir(dir.Root()).entryList(QDir::Files).size(), 1);
}

TEST(WritingACaseFile, RefusesAReadOnlyFileAndLeavesIt) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "root writes files whatever their permissions";
    }
    StorageDir dir(QByteArray(1200, 'o'));
    QFile::setPermissions(dir.CasePath(), QFileDevice::ReadOwner);
    const auto failure = SaveCaseFileImage(dir.CasePath(), Image('n'));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, FileProblem::AccessDenied);
    EXPECT_EQ(ReadAll(dir.CasePath()), QByteArray(1200, 'o'));
}

TEST(WritingACaseFile, RefusesAFolderWithoutWritePermission) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "root writes files whatever their permissions";
    }
    StorageDir dir{QByteArray()};
    QFile::setPermissions(dir.Folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const auto failure =
        SaveCaseFileImage(QDir(dir.Folder()).filePath(QStringLiteral("case.tvx")), Image('n'));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->problem, FileProblem::AccessDenied);
    QFile::setPermissions(dir.Folder(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(ReadingACaseFile, RefusesAFileWithoutReadPermission) {
    if (RunningAsRoot()) {
        GTEST_SKIP() << "root reads files whatever their permissions";
    }
    StorageDir dir(QByteArray(1000, 'o'));
    QFile::setPermissions(dir.CasePath(), QFileDevice::WriteOwner);
    const auto result = ReadCaseFileStart(dir.CasePath());
    ASSERT_TRUE(std::holds_alternative<FileFailure>(result));
    EXPECT_EQ(std::get<FileFailure>(result).problem, FileProblem::AccessDenied);
}

}  // namespace
}  // namespace torvex
