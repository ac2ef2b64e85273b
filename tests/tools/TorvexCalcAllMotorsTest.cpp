// torvex-calc --all-motors: the case of each file sized with every motor, as text and JSON.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "casefile/CaseRecord.h"
#include "tests/tools/CalcRunner.h"
#include "tests/tools/ExampleCases.h"

namespace torvex {
namespace {

using test::CalcRun;
using test::kBeltCase;
using test::TorvexCalc;

// The search resumes one character after each match, so overlapping matches count too: "aa" occurs
// twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// The line of the table that begins with `motor` after its indent (and mark).
std::string LineOf(const CalcRun& run, const std::string& motor) {
    // Returns the first matching line whole, with its indent and star, or an empty string when the
    // motor has no row.
    for (const std::string& line : run.lines) {
        const auto start = line.find_first_not_of(' ');
        // The space after the name keeps a motor from matching a longer name that starts the same
        // way. The star takes three bytes in UTF-8, so with the space on either side of the name
        // the second comparison covers the name's length plus 5.
        if (start != std::string::npos &&
            (line.compare(start, motor.size() + 1, motor + " ") == 0 ||
             line.compare(start, motor.size() + 5, "\xE2\x98\x85 " + motor + " ") == 0))
            return line;
    }
    return {};
}

// The worked case on KX10-S1 reads an inertia ratio of 150 and a torque ratio of 30.769 %.
TEST_F(TorvexCalc, AllMotorsPrintsOneRowPerMotorWithTheWorkedCaseOnItsFirst) {
    const CalcRun run = Calc({"--all-motors", "--lang", "en", kBeltCase});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines.front(), kBeltCase);
    EXPECT_NE(run.out.find("Inertia ratio"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Top speed (min-1)"), std::string::npos) << run.out;
    // The figures are looked for in this motor's row, because the same numbers elsewhere in the
    // table would prove nothing about it.
    const std::string first = LineOf(run, "KX10-S1");
    for (const char* text : {"150.000", "95.493", "3000.000", "30.769", "NG"})
        EXPECT_NE(first.find(text), std::string::npos) << text << "\n" << run.out;
    for (const char* motor : {"KX10-L3", "KX20-E(400W)", "KX30-S2"})
        EXPECT_FALSE(LineOf(run, motor).empty()) << motor << "\n" << run.out;
    // One star per family with a passing motor, and the legend.
    EXPECT_EQ(Count(run.out, "\xE2\x98\x85 KX"), 3u) << run.out;
    // LineOf accepts a row with or without the star, so the star itself has to be looked for.
    // KX10-S3 is the motor marked in its family.
    EXPECT_NE(LineOf(run, "KX10-S3").find("\xE2\x98\x85"), std::string::npos) << run.out;
}

TEST_F(TorvexCalc, AllMotorsSpeaksJapaneseByDefault) {
    const CalcRun run = Calc({"--all-motors", kBeltCase});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.out.find("\xE5\x85\xA8\xE3\x83\xA2\xE3\x83\xBC\xE3\x82\xBF\xE6\xAF\x94\xE8\xBC\x83"),
        std::string::npos)  // 全モータ比較
        << run.out;
}

TEST_F(TorvexCalc, AllMotorsAsJsonHasAnEntryPerMotor) {
    // The same file is given twice: the output must be one line per file, and equal lines show
    // that the first case leaves nothing behind that changes the second.
    const CalcRun run = Calc({"--all-motors", "--json", kBeltCase, kBeltCase});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u) << run.out;
    const std::string& line = run.lines[0];
    EXPECT_EQ(line, run.lines[1]);
    EXPECT_TRUE(line.starts_with("{\"file\": \"" + kBeltCase + "\", \"complete\": true")) << line;
    // Fifteen motors are listed, and three of them are marked as the smallest that passes, which
    // agrees with the three stars in the text table.
    EXPECT_EQ(Count(line, "\"motor\": "), 15u);
    EXPECT_EQ(Count(line, "\"smallestPassing\": true"), 3u);
    EXPECT_NE(line.find("{\"motor\": \"KX10-S1\", \"family\": \"KX10\", \"inertiaRatio\": "
                        "\"150.000\", \"topSpeed\": \"95.493\", \"motorMaxSpeed\": \"3000.000\", "
                        "\"torqueRatio\": \"30.769\""),
              std::string::npos)
        << line;
    // `over` is the value less its bound: 150.000 - 10.000 = 140.000.
    EXPECT_NE(line.find("\"unusable\": false, \"exceeded\": [{\"limit\": \"inertiaRatio\", "
                        "\"value\": \"150.000\", \"bound\": \"10.000\", \"over\": "
                        "\"140.000\", \"caution\": false}]}"),
              std::string::npos)
        << line;
    // Null because some motors pass this case, so there is no closest one to name.
    EXPECT_TRUE(line.ends_with("}], \"closestToPassing\": null}")) << line;
}

// Each row not judged OK says which limit stops it and by how much, as the window does; when no
// motor passes, a line names the closest and what stops it.
TEST_F(TorvexCalc, AllMotorsSaysWhyARowIsNotOk) {
    const CalcRun belt = Calc({"--all-motors", "--lang", "en", kBeltCase});
    ASSERT_EQ(belt.status, 0) << belt.err;
    EXPECT_NE(belt.out.find("Why not OK"), std::string::npos) << belt.out;
    // Checking the end of the line shows that the reason is the last thing in the row. For KX10-S3
    // below, the same check shows that nothing follows "OK".
    EXPECT_TRUE(
        LineOf(belt, "KX10-S1").ends_with("NG       Inertia ratio 150.000 > 10.000 (+140.000)"))
        << belt.out;
    EXPECT_TRUE(LineOf(belt, "KX10-S3").ends_with("OK")) << belt.out;
    EXPECT_EQ(belt.out.find("No motor"), std::string::npos) << belt.out;

    const CalcRun rotary = Calc({"--all-motors", "--lang", "en", test::kRotaryCase});
    ASSERT_EQ(rotary.status, 0) << rotary.err;
    // The excess is printed more finely than the ratio: 10.870 less 10.000 would give 0.870, while
    // the text says 0.8696, so it is not worked out from the rounded figures.
    EXPECT_NE(rotary.out.find("  No motor is judged OK. The closest, KX10-L3, is stopped by: "
                              "Inertia ratio 10.870 > 10.000 (+0.8696)\n"),
              std::string::npos)
        << rotary.out;
    const CalcRun json = Calc({"--all-motors", "--json", test::kRotaryCase});
    // This name has to be the motor the text output calls closest, so both formats give the same
    // answer.
    EXPECT_TRUE(json.out.ends_with(", \"closestToPassing\": \"KX10-L3\"}\n")) << json.out;
}

TEST_F(TorvexCalc, AllMotorsSaysWhenTheInputsAreIncomplete) {
    // A default record with nothing entered, written as a real case file, so the tool opens it
    // normally and finds the inputs lacking.
    CaseRecord record;
    const std::string file = CaseFile("incomplete.tvx", record);
    const CalcRun json = Calc({"--all-motors", "--json", file});
    // Missing inputs are a reported result and not a failure, so the exit status stays 0.
    EXPECT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(json.lines.size(), 1u);
    // The path is put in as it is, without JSON escaping, so the test folder's path must hold no
    // quote or backslash. Nothing may follow `complete`, not even an empty list of motors.
    EXPECT_EQ(json.lines[0], "{\"file\": \"" + file + "\", \"complete\": false}");
    const CalcRun text = Calc({"--all-motors", "--lang", "en", file});
    EXPECT_NE(text.out.find("enter every input but the motor"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("(InputReadyMask 8096)"), std::string::npos) << text.out;
}

TEST_F(TorvexCalc, AllMotorsDrawsNoGraphs) {
    const CalcRun run = Calc({"--all-motors", "--plot", "g.png", kBeltCase});
    // The combination is refused as a usage error with status 2, and the message has to name the
    // option that cannot be combined with a plot.
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--all-motors"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace torvex
