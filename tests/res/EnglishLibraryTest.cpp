/*
 * Loads the English resource library from disk and checks what it gives and when it leaves memory.
 * EnglishLibrary::Load returns either an object that keeps the library loaded while it lives, or a
 * reason for the refusal. IsLoaded looks at the process from outside that object, so the tests can
 * tell that a library is gone after its owner is destroyed and after a refusal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "res/EnglishLibrary.h"
#include "res/MessageIds.h"
#include "tests/LoadedLibrary.h"

namespace torvex::res {
namespace {

namespace fs = std::filesystem;

using test::IsLoaded;

TEST(EnglishLibrary, GivesTheCompleteEnglishSetWhileItLivesAndUnloadsAfter) {
    const fs::path file = TORVEX_ENGLISH_LIBRARY;
    // The library must not be in the process beforehand, or the last check could not show that the
    // owner unloaded it.
    ASSERT_FALSE(IsLoaded(file));
    {
        // The inner block sets the owner's lifetime: it is destroyed at the closing brace, before
        // the final check.
        const auto library = EnglishLibrary::Load(file);
        ASSERT_TRUE(library) << library.error();
        EXPECT_EQ(library->Set().language, Language::English);
        EXPECT_EQ(EnglishSetProblem(library->Set()), "");
        EXPECT_TRUE(IsLoaded(file));
    }
    EXPECT_FALSE(IsLoaded(file));
}

// Every string the two programs read is required, the messages and input notes included.
TEST(EnglishLibrary, RequiresTheMessagesAsWellAsTheDialogStrings) {
    // A block of strings counts only when one single range holds it from first to last; two ranges
    // that meet in the middle would not do.
    const auto covered = [](int first, int last) {
        for (const auto& [from, to] : EnglishStringRanges()) {
            if (from <= first && last <= to)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(covered(IDS_FIRST_MESSAGE, IDS_LAST_MESSAGE));
    EXPECT_TRUE(covered(IDS_FIRST_INPUT_NOTE, IDS_LAST_INPUT_NOTE));
    EXPECT_TRUE(covered(IDS_FIRST_MOTORS, IDS_LAST_MOTORS));
    EXPECT_TRUE(covered(IDS_FIRST_SPEED_TORQUE, IDS_LAST_SPEED_TORQUE));
    EXPECT_TRUE(covered(IDS_FIRST_MAP_TEXT, IDS_LAST_MAP_TEXT));
}

struct RefusedCase {
    const char* name;
    fs::path file;        // empty: a text file made by the test
    std::string problem;  // part of the reason
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedLibrary : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedLibrary, GivesNoSetAndSaysWhy) {
    fs::path file = GetParam().file;
    const fs::path text = fs::temp_directory_path() / "torvex-not-a-library.so";
    if (file.empty()) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the load is tried.
        std::ofstream(text) << "not a library";
        file = text;
    }
    const auto library = EnglishLibrary::Load(file);
    ASSERT_FALSE(library);
    EXPECT_NE(library.error().find(GetParam().problem), std::string::npos) << library.error();
    EXPECT_FALSE(IsLoaded(file)) << "a refused library is unloaded at once";
    fs::remove(text);
}

// The first two cases expect the file's name in the reason. The other two are real libraries,
// refused for what they lack, and the last must name the number of the absent string.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedLibrary,
    ::testing::Values(RefusedCase{"Missing", "/nonexistent/libEngLishRes.so", "libEngLishRes.so"},
                      RefusedCase{"NotALibrary", {}, "torvex-not-a-library.so"},
                      RefusedCase{"WithoutEntryPoints", TORVEX_OTHER_LIBRARY,
                                  "built for another version"},
                      RefusedCase{"LackingAMessage", TORVEX_PARTIAL_LIBRARY,
                                  "lacks string " + std::to_string(IDS_CASE_EMPTY)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex::res
