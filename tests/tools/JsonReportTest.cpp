/*
 * Checks the JSON text torvex-calc writes, from the bottom up: single strings, single numbers,
 * then whole reports built from both. The comparisons are exact, so spacing and key order are part
 * of what is fixed here. Two tables drive the string and number checks, and two plain tests fill a
 * CaseReport by hand.
 */
#include "tools/calc/JsonReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace torvex::calc {
namespace {

struct StringCase {
    const char* name;
    std::string text;
    std::string json;
};

void PrintTo(const StringCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonStrings : public testing::TestWithParam<StringCase> {};

TEST_P(JsonStrings, EscapesWhatJsonRequires) {
    EXPECT_EQ(JsonString(GetParam().text), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, JsonStrings,
    testing::Values(StringCase{"plain", "0.008", "\"0.008\""},
                    StringCase{"verdict_line_break", "NG\r\n", "\"NG\\r\\n\""},
                    StringCase{"quote_and_backslash", "a\"b\\c", "\"a\\\"b\\\\c\""},
                    StringCase{"control", std::string("a\x01\tb", 4), "\"a\\u0001\\tb\""},
                    StringCase{"japanese_kept", "使用可能", "\"使用可能\""},
                    StringCase{"malformed_utf8", "a\xff", "\"a\xef\xbf\xbd\""}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    double value;
    const char* json;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumbers, ShortestRoundTripOrANamedString) {
    EXPECT_EQ(JsonNumber(GetParam().value), GetParam().json);
}

// JSON has no literal for infinity or NaN, so these come out as quoted strings. The revolutions
// row needs all of its 17 digits to read back as the same double, while 0.005 must not grow extra
// ones.
INSTANTIATE_TEST_SUITE_P(
    Values, JsonNumbers,
    testing::Values(NumberCase{"integer", 10, "10"}, NumberCase{"decimal", 0.005, "0.005"},
                    NumberCase{"zero", 0, "0"},
                    NumberCase{"revolutions", 100 / (10 * 6.283185307), "1.5915494309644431"},
                    NumberCase{"small", 1e-300, "1e-300"},
                    NumberCase{"inf", std::numeric_limits<double>::infinity(), "\"inf\""},
                    NumberCase{"minus_inf", -std::numeric_limits<double>::infinity(), "\"-inf\""},
                    NumberCase{"nan", std::nan(""), "\"nan\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonReport, AnIncompleteCaseHasNoResults) {
    CaseReport report;
    report.file = "dir/a \"b\".tvx";
    // A result is filled in on purpose: with `complete` left false it must not reach the output.
    report.results.emplace_back("IDC_R_MOTOR_INERTIA", "0.008");
    EXPECT_EQ(JsonReport(report), "{\"file\": \"dir/a \\\"b\\\".tvx\", \"complete\": false}");
}

TEST(JsonReport, ACompleteCaseListsResultsFlagsAndProfileInOrder) {
    CaseReport report;
    report.file = "a.tvx";
    report.complete = true;
    report.results = {{"IDC_R_MOTOR_INERTIA", "0.008"}, {"IDC_VERDICT_MARK", "OK"}};
    report.verdictFlags = 9;
    // The names are not in alphabetical order, which shows that entries keep the order they were
    // added in. Results are quoted because they are already formatted texts, while profile values
    // are numbers and only the NaN gets quotes.
    report.motionProfile = {{"ratedTorque", 0.0312}, {"accelTime", std::nan("")}};
    EXPECT_EQ(JsonReport(report),
              "{\"file\": \"a.tvx\", \"complete\": true, \"results\": {\"IDC_R_MOTOR_INERTIA\": "
              "\"0.008\", \"IDC_VERDICT_MARK\": \"OK\"}, \"verdictFlags\": 9, \"motionProfile\": "
              "{\"ratedTorque\": 0.0312, \"accelTime\": \"nan\"}}");
}

}  // namespace
}  // namespace torvex::calc
