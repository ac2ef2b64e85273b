/*
 * Checks that the English library is in the process only while the object returned by
 * LoadEnglishLibrary lives, and that a folder without it gives an error naming the file.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/EnglishLibraryLoader.h"
#include "tests/LoadedLibrary.h"

namespace torvex {
namespace {

using test::IsLoaded;

TEST(EnglishLibrary, StaysLoadedWhileItsOwnerLivesAndIsUnloadedWithIt) {
    const QString folder = QCoreApplication::applicationDirPath();
    const std::filesystem::path file =
        QFile::encodeName(QDir(folder).filePath(QStringLiteral("libEngLishRes.so"))).toStdString();
    // If something else had already loaded the library, the last check could not show that the
    // owner unloads it.
    ASSERT_FALSE(IsLoaded(file));
    {
        // The inner block ends the owner's life before the final check.
        const auto english = LoadEnglishLibrary(folder);
        ASSERT_TRUE(english) << english.error();
        EXPECT_EQ(english->Set().language, res::Language::English);
        EXPECT_TRUE(IsLoaded(file));
    }
    EXPECT_FALSE(IsLoaded(file));
}

TEST(EnglishLibrary, IsMissingInAFolderWithoutIt) {
    QTemporaryDir empty;
    const auto english = LoadEnglishLibrary(empty.path());
    ASSERT_FALSE(english);
    EXPECT_NE(english.error().find(res::kEnglishLibraryFile), std::string::npos) << english.error();
}

}  // namespace
}  // namespace torvex
