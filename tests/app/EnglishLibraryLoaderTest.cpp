#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "app/EnglishLibraryLoader.h"

namespace torvex {
namespace {

// Whether the library file is loaded in this process now (the check loads nothing).
bool IsLoaded(const QString& file) {
    void* handle = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

TEST(EnglishLibrary, StaysLoadedWhileItsOwnerLivesAndIsUnloadedWithIt) {
    const QString folder = QCoreApplication::applicationDirPath();
    const QString file = QDir(folder).filePath(QStringLiteral("libEngLishRes.so"));
    ASSERT_FALSE(IsLoaded(file));
    {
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
