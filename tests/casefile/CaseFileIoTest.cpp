/*
 * Checks SaveCaseFile and ReadCaseFileBytes on real files in a folder of the test's own. Saving
 * puts the 1000 image bytes at the front of the target and keeps the tail of a longer case, but
 * refuses a target whose content does not read as a case, unless it is empty. Reading returns at
 * most 1000 bytes. A failure comes back as a problem with a path, and the old file has to stay as
 * it was. The fixture prepares and inspects files through plain streams, independent of the
 * functions being checked.
 */
#include "casefile/CaseFileIo.h"

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseRecord.h"
#include "files/WriteAll.h"
#include "tests/FailingWrites.h"
#include "tests/ForeignFiles.h"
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
    // The process id keeps test processes that run at once apart, and remove_all clears what an
    // earlier process with the same id may have left. The name of a parameterised test contains a
    // slash, so its folder lies two levels deep and create_directories has to make both.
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

    // One repeated byte is easy to tell from old content. Saving accepts such an image although it
    // holds no field end: the check concerns the file already there, not the new bytes.
    static CaseFileImage Image(unsigned char fill) {
        CaseFileImage image;
        image.fill(fill);
        return image;
    }

    // The bytes of a case file as the program writes it: a new form's case.
    static std::vector<unsigned char> CaseBytes() {
        const CaseFileImage image = *EncodeCaseFile(CaptureCaseTexts(CaseRecord{}));
        return {image.begin(), image.end()};
    }

  private:
    fs::path m_dir;
};

TEST_F(CaseFileIo, WritesExactly1000BytesIntoANewFile) {
    ASSERT_TRUE(SaveCaseFile(Path("new.tvx"), Image(7)).has_value());
    EXPECT_EQ(Contents(Path("new.tvx")), std::vector<unsigned char>(1000, 7));
}

// The old content has to be a case, or saving would refuse it. Bytes 0 to 999 become 2 and the 200
// after them stay 1, so the file keeps its 1200 bytes, while reading stops at 1000 and shows none
// of the tail.
TEST_F(CaseFileIo, SavingOverALongerCaseFileReplacesOnlyItsFirst1000Bytes) {
    std::vector<unsigned char> old = CaseBytes();
    old.insert(old.end(), 200, 1);
    Write(Path("long.tvx"), old);
    ASSERT_TRUE(SaveCaseFile(Path("long.tvx"), Image(2)).has_value());
    std::vector<unsigned char> expected = old;
    std::fill_n(expected.begin(), 1000, 2);
    EXPECT_EQ(Contents(Path("long.tvx")), expected);

    const auto read = ReadCaseFileBytes(Path("long.tvx"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, std::vector<unsigned char>(1000, 2));
}

// Four bytes come back as four. Padding is left to the decoder, which treats the missing rest as
// zeros.
TEST_F(CaseFileIo, ReadsAShortFileAsItIs) {
    Write(Path("short.tvx"), {0x31, 0x00, 0x0D, 0x00});
    const auto read = ReadCaseFileBytes(Path("short.tvx"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, (std::vector<unsigned char>{0x31, 0x00, 0x0D, 0x00}));
}

struct UnreadableCase {
    const char* name;
    bool makeFolder;
    files::FileProblem problem;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter comes in through WithParamInterface because CaseFileIo already derives from
// testing::Test; TestWithParam would add a second Test base.
class CaseFileUnreadable : public CaseFileIo, public testing::WithParamInterface<UnreadableCase> {};

TEST_P(CaseFileUnreadable, NamesTheFileAndTheReasonAndCreatesNothing) {
    const fs::path path = Path("case.tvx");
    if (GetParam().makeFolder) {
        fs::create_directory(path);
    }
    const auto read = ReadCaseFileBytes(path);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().problem, GetParam().problem);
    EXPECT_EQ(read.error().path, path);
    // A missing file must still be missing after the read; opening it with a create flag would
    // leave an empty one behind.
    EXPECT_EQ(fs::exists(path), GetParam().makeFolder);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, CaseFileUnreadable,
    testing::Values(UnreadableCase{"missing", false, files::FileProblem::NotFound},
                    UnreadableCase{"folder", true, files::FileProblem::IsFolder}),
    [](const auto& info) { return std::string(info.param.name); });

// The problem tells a missing folder from a missing file, yet the path reported is the full one
// that was asked for.
TEST_F(CaseFileIo, AFolderThatDoesNotExistCannotBeWritten) {
    const auto written = SaveCaseFile(Path("no-such-folder/case.tvx"), Image(0));
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().problem, files::FileProblem::FolderNotFound);
    EXPECT_EQ(written.error().path, Path("no-such-folder/case.tvx"));
}

// ---- Saving over what is there -----------------------------------------------------------

std::vector<unsigned char> Notes() {
    const std::string notes = test::Notes();
    return {notes.begin(), notes.end()};
}

// A case whose stored speed unit names no unit: the reader refuses it.
std::vector<unsigned char> CaseWithUnknownUnit() {
    CaseTexts texts = CaptureCaseTexts(CaseRecord{});
    // The codec stores this text without complaint; the value is refused when the fields are
    // applied to a record. The file therefore has the right layout and still does not count as a
    // case.
    texts[47].assign(1, u'7');
    const CaseFileImage image = *EncodeCaseFile(texts);
    return {image.begin(), image.end()};
}

struct ForeignCase {
    const char* name;
    std::vector<unsigned char> (*content)();
};

void PrintTo(const ForeignCase& c, std::ostream* os) {
    *os << c.name;
}

class SavingOverAFileThatIsNoCase : public CaseFileIo,
                                    public testing::WithParamInterface<ForeignCase> {};

// The link's target is relative and resolves from the link's own folder. Saving through the link
// is judged by the content of notes.txt, but the error names the link, and the link must remain
// one instead of being replaced by a regular file.
TEST_P(SavingOverAFileThatIsNoCase, RefusesAndLeavesItByteForByte) {
    const std::vector<unsigned char> old = GetParam().content();
    Write(Path("notes.txt"), old);
    std::filesystem::create_symlink("notes.txt", Path("link.tvx"));
    for (const char* name : {"notes.txt", "link.tvx"}) {
        const auto saved =
            SaveCaseFile(Path(name), *EncodeCaseFile(CaptureCaseTexts(CaseRecord{})));
        ASSERT_FALSE(saved.has_value()) << name;
        EXPECT_EQ(saved.error().problem, files::FileProblem::OtherContent) << name;
        EXPECT_EQ(saved.error().path, Path(name));
    }
    EXPECT_EQ(Contents(Path("notes.txt")), old);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.tvx")));
}

INSTANTIATE_TEST_SUITE_P(
    Contents, SavingOverAFileThatIsNoCase,
    testing::Values(ForeignCase{"Notes", &Notes},
                    ForeignCase{"Bytes", [] { return std::vector<unsigned char>(1200, 1); }},
                    ForeignCase{"UnknownUnit", &CaseWithUnknownUnit}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty file has no content to lose, so it is exempt from the refusal of files that are no
// case.
TEST_F(CaseFileIo, SavesOverAnEmptyFile) {
    Write(Path("empty.tvx"), {});
    ASSERT_TRUE(SaveCaseFile(Path("empty.tvx"), Image(7)).has_value());
    EXPECT_EQ(Contents(Path("empty.tvx")), std::vector<unsigned char>(1000, 7));
}

class RefusedWhileSaving : public CaseFileIo,
                           public testing::WithParamInterface<test::RefusedWrite> {};

// The disk fills while the old file's tail is copied: the case file stays as it was, tail and
// all, and the problem is named.
TEST_P(RefusedWhileSaving, LeavesTheOldCaseAndItsTail) {
    std::vector<unsigned char> old = CaseBytes();
    // The limit of 1500 set below lies past the 1000 image bytes and far inside this tail, so the
    // failure falls into the copying of the tail.
    old.insert(old.end(), 300000, 't');
    Write(Path("case.tvx"), old);
    // Declared outside the block so that the result outlives the replaced write function, whose
    // scope ends before the file is inspected.
    Expected<void, files::FileFailure> saved;
    {
        files::testing::ScopedWriteFunction refusing(test::FailAfter(1500, GetParam().error));
        saved = SaveCaseFile(Path("case.tvx"), Image(2));
    }
    ASSERT_FALSE(saved.has_value());
    EXPECT_EQ(saved.error().problem, GetParam().problem);
    EXPECT_EQ(Contents(Path("case.tvx")), old);
    // A single entry means that no half-written temporary file was left beside the case.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir()),
                            std::filesystem::directory_iterator()),
              1);
}

INSTANTIATE_TEST_SUITE_P(Errors, RefusedWhileSaving, testing::ValuesIn(test::kRefusedWrites),
                         [](const auto& info) { return std::string(info.param.name); });

class SpecialCaseFile : public CaseFileIo, public testing::WithParamInterface<test::SpecialFile> {};

// A pipe, a socket or a device named as a case file is refused by its kind: reading never waits
// for a writer, and writing leaves it as it was.
TEST_P(SpecialCaseFile, IsNeitherReadNorWritten) {
    const fs::path path = test::MakeSpecialFile(GetParam(), Dir());
    ASSERT_FALSE(path.empty());
    // Taken before both calls, so the last check would notice a regular file put in the place of
    // the pipe, socket or device.
    const mode_t kind = test::FileTypeOf(path);

    const auto read = ReadCaseFileBytes(path);
    ASSERT_FALSE(read.has_value());
    EXPECT_EQ(read.error().problem, files::FileProblem::NotARegularFile);

    const auto written = SaveCaseFile(path, Image(3));
    ASSERT_FALSE(written.has_value());
    EXPECT_EQ(written.error().problem, files::FileProblem::NotARegularFile);
    EXPECT_EQ(written.error().path, path);
    EXPECT_EQ(test::FileTypeOf(path), kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialCaseFile,
                         testing::Values(test::SpecialFile::Fifo, test::SpecialFile::Socket,
                                         test::SpecialFile::CharacterDevice),
                         [](const auto& info) { return std::string(test::NameOf(info.param)); });

}  // namespace
}  // namespace torvex
