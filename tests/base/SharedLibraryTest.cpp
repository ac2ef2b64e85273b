#include "base/SharedLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "tests/LoadedLibrary.h"

namespace torvex {
namespace {

namespace fs = std::filesystem;

const fs::path kLoadable = TORVEX_LOADABLE_LIBRARY;

using AnswerFunction = int (*)();

using test::IsLoaded;

TEST(SharedLibrary, FindsAFunctionByNameWhileItsOwnerLives) {
    ASSERT_FALSE(IsLoaded(kLoadable));
    {
        const auto library = SharedLibrary::Open(kLoadable);
        ASSERT_TRUE(library) << library.error();
        const auto answer = library->Entry<AnswerFunction>("TorvexLoadableAnswer");
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer(), 42);
        EXPECT_EQ(library->Entry<AnswerFunction>("TorvexNoSuchFunction"), nullptr);
        EXPECT_TRUE(IsLoaded(kLoadable));
    }
    EXPECT_FALSE(IsLoaded(kLoadable));
}

// Ownership moves with the object: the library is unloaded once, by its last owner.
TEST(SharedLibrary, IsUnloadedByItsLastOwner) {
    auto opened = SharedLibrary::Open(kLoadable);
    ASSERT_TRUE(opened) << opened.error();
    {
        SharedLibrary owner = std::move(*opened);
        opened = SharedLibrary::Open(kLoadable);  // a second reference, dropped by the assignment
        ASSERT_TRUE(opened);
        *opened = std::move(owner);
        EXPECT_TRUE(IsLoaded(kLoadable));
    }
    EXPECT_TRUE(IsLoaded(kLoadable)) << "the moved-from owner unloaded it";
    opened = Unexpected(std::string("dropped"));
    EXPECT_FALSE(IsLoaded(kLoadable));
}

// A bare name is a file in the current folder, never a library on the search path.
TEST(SharedLibrary, NeverSearchesTheLibraryPath) {
    const auto found = SharedLibrary::Open("libc.so.6");
    ASSERT_FALSE(found);
    EXPECT_NE(found.error().find("./libc.so.6"), std::string::npos) << found.error();
}

TEST(SharedLibrary, SaysWhyAFileCannotBeLoaded) {
    const auto missing = SharedLibrary::Open("/nonexistent/libmissing.so");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().find("/nonexistent/libmissing.so"), std::string::npos)
        << missing.error();
}

}  // namespace
}  // namespace torvex
