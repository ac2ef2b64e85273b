#include "casefile/CaseFileIo.h"

#include "tests/SpecialFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace torvex {
namespace {

namespace fs = std::filesystem;

class CaseFileIo : public testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() /
                ("torvex-casefile-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Path(const char* name) const { return m_dir / name; }
    const fs::path& Dir() const { return m_dir; }

    static std::vector<unsigned char> Contents(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    static void Write(const fs::path& path, const std::vector<unsigned char>& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }

    static CaseFileImage Image(unsigned char fill) {
        CaseFileImage image;
        image.fill(fill);
        return image;
    }

  private:
    fs::path m_dir;
};

TEST_F(CaseFileIo, WritesExactly1000BytesIntoANewFile) {
    ASSERT_TRUE(WriteCaseFileImage(Path("new.tvx"), Image(7)).has_value());
    EXPECT_EQ(Contents(Path("new.tvx")), std::vector<unsigned char>(1000, 7));
}

TEST_F(CaseFileIo, SavingOverALongerFileReplacesOnlyItsFirst1000Bytes) {
    std::vector<unsigned char> old(1200, 1);
    Write(Path("long.tvx"), old);
    ASSERT_TRUE(WriteCaseFileImage(Path("long.tvx"), Image(2)).has_value());
    std::vector<unsigned char> expected = old;
    std::fill_n(expected.begin(), 1000, 2);
    EXPECT_EQ(Contents(Path("long.tvx")), expected);

    const auto read = ReadCaseFileBytes(Path("long.tvx"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, std::vector<unsigned char>(1000, 2));
}

TEST_F(CaseFileIo, ReadsAShortFileAsItIs) {
    Write(Path("short.tvx"), {0x31, 0x00, 0x0D, 0x00});
    const auto read = ReadCaseFileBytes(Path("short.tvx"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (std::vector<unsigned char>{0x31, 0x00, 0x0D, 0x00}));
}

struct UnreadableCase {
    const char* name;
    bool makeFolder;
    const char* reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseFileUnreadable : public CaseFileIo, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(CaseFileUnreadable, NamesTheFileAndTheReasonAndCreatesNothing) {
    const fs::path path = Path("case.tvx");
    if (GetParam().makeFolder) {
        fs::create_directory(path);
    }
    const auto read = ReadCaseFileBytes(path);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().kind, CaseFileErrorKind::CannotOpen);
    EXPECT_EQ(read.error().field, -1);
    EXPECT_NE(read.error().message.find(path.string()), std::string::npos);
    EXPECT_NE(read.error().message.find(GetParam().reason), std::string::npos)
        << read.error().message;
    EXPECT_EQ(fs::exists(path), GetParam().makeFolder);
}

INSTANTIATE_TEST_SUITE_P(Paths, CaseFileUnreadable,
                         testing::Values(UnreadableCase{"missing", false, "No such file"},
                                         UnreadableCase{"folder", true, "folder"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaseFileIo, AFolderThatDoesNotExistCannotBeWritten) {
    const auto written = WriteCaseFileImage(Path("no-such-folder/case.tvx"), Image(0));
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().kind, CaseFileErrorKind::CannotOpen);
    EXPECT_NE(written.error().message.find("no-such-folder"), std::string::npos);
}

class SpecialCaseFile : public CaseFileIo, public testing::WithParamInterface<test::SpecialFile> {};

// A pipe, a socket or a device named as a case file is refused by its kind: reading never waits
// for a writer, and writing leaves it as it was.
TEST_P(SpecialCaseFile, IsNeitherReadNorWritten) {
    const fs::path path = test::MakeSpecialFile(GetParam(), Dir());
    ASSERT_FALSE(path.empty());
    const mode_t kind = test::FileTypeOf(path);

    const auto read = ReadCaseFileBytes(path);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().kind, CaseFileErrorKind::CannotOpen);
    EXPECT_NE(read.error().message.find("not a regular file"), std::string::npos)
        << read.error().message;

    const auto written = WriteCaseFileImage(path, Image(3));
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().kind, CaseFileErrorKind::CannotOpen);
    EXPECT_NE(written.error().message.find(path.string()), std::string::npos);
    EXPECT_EQ(test::FileTypeOf(path), kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialCaseFile,
                         testing::Values(test::SpecialFile::Fifo, test::SpecialFile::Socket,
                                         test::SpecialFile::CharacterDevice),
                         [](const auto& info) { return std::string(test::NameOf(info.param)); });

}  // namespace
}  // namespace torvex
