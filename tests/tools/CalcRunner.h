/*
 * Test fixture that runs the command line tool through the shell and gathers its exit status,
 * standard output and standard error. Each test gets a folder of its own, made in SetUp and
 * deleted in TearDown, which holds the case files it writes and the captured streams. A test
 * writes its input with CaseFile or RawFile, passes the returned path to Calc or Run, and reads
 * the CalcRun that comes back.
 */
#pragma once

// Runs a built torvex-calc as a user would and collects what it wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseFileIo.h"
#include "casefile/CaseRecord.h"

namespace torvex::test {

namespace fs = std::filesystem;

struct CalcRun {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::string> lines;  // of `out`
};

// Wraps an argument in single quotes so the shell passes it on unchanged. A quote inside closes
// the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
inline std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (const char c : arg) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A file that cannot be opened reads as an empty string, which Run relies on when standard output
// went elsewhere.
inline std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TorvexCalc : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time in separate folders.
        m_dir = fs::temp_directory_path() /
                ("torvex-calc-run-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    CalcRun Calc(const std::vector<std::string>& args) const { return Run(TORVEX_CALC, args); }

    // Runs `tool` with `args`, from `workDir` when one is given, its standard output sent to
    // `outputTo` when one is given (then `out` stays empty).
    CalcRun Run(const fs::path& tool, const std::vector<std::string>& args,
                const fs::path& workDir = {}, const fs::path& outputTo = {}) const {
        std::string command = workDir.empty() ? "" : "cd " + Quoted(workDir.string()) + " && ";
        command += Quoted(tool.string());
        for (const std::string& arg : args) {
            command += ' ';
            command += Quoted(arg);
        }
        const fs::path out = m_dir / "stdout";
        const fs::path err = m_dir / "stderr";
        // Without this, a run with `outputTo` would read back the output of an earlier run in the
        // same test.
        fs::remove(out);
        // The shell changes folder before it opens the redirections, so a relative `outputTo` is
        // taken from `workDir`.
        command += " >" + Quoted((outputTo.empty() ? out : outputTo).string()) + " 2>" +
                   Quoted(err.string());
        const int raw = std::system(command.c_str());
        CalcRun run;
        // `raw` is a wait status, not an exit code. It gives -1 when the shell did not exit
        // normally or std::system itself failed.
        run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        run.out = Contents(out);
        run.err = Contents(err);
        std::istringstream lines(run.out);
        for (std::string line; std::getline(lines, line);) {
            run.lines.push_back(line);
        }
        return run;
    }

    // Writes a case file made from `record` and returns its path.
    std::string CaseFile(const char* name, const CaseRecord& record) const {
        const auto image = EncodeCaseFile(CaptureCaseTexts(record));
        EXPECT_TRUE(image.has_value());
        const fs::path path = m_dir / name;
        EXPECT_TRUE(SaveCaseFile(path, *image).has_value());
        return path.string();
    }

    std::string RawFile(const char* name, const std::string& bytes) const {
        const fs::path path = m_dir / name;
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path Dir() const { return m_dir; }

  private:
    fs::path m_dir;
};

}  // namespace torvex::test
