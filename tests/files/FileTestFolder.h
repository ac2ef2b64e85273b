/*
 * Gives each test an empty folder under the system's temporary one, and helpers to fill, read and
 * list it. SetUp has to run before Path or Dir means anything, and TearDown clears the folder
 * away.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace torvex::test {

// A folder of the test's own, removed after it, with the means to fill and read its files.
class FileTestFolder : public testing::Test {
  protected:
    void SetUp() override {
        // The name of a parameterised test holds a slash, so the path may be nested and needs
        // create_directories.
        m_dir = std::filesystem::temp_directory_path() /
                ("torvex-files-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override {
        std::error_code error;
        // A test may have taken rights from the folder, without which it could not be emptied. The
        // error code keeps a failed removal from throwing.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(m_dir, error);
    }

    std::filesystem::path Path(const std::string& name) const { return m_dir / name; }
    const std::filesystem::path& Dir() const { return m_dir; }

    // A file that cannot be opened gives an empty string, just as an empty file does.
    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The names in the folder, sorted, so that a copy left behind shows.
    std::vector<std::string> Entries() const { return EntriesOf(m_dir); }
    static std::vector<std::string> EntriesOf(const std::filesystem::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

  private:
    std::filesystem::path m_dir;
};

}  // namespace torvex::test
