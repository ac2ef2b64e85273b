// Runs the built torvex-calc on the example cases and on broken inputs, as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseFileIo.h"
#include "casefile/CaseRecord.h"
#include "engine/MotionProfile.h"
#include "engine/SizingResult.h"
#include "tests/tools/CalcRunner.h"
#include "tests/tools/ExampleCases.h"

namespace torvex {
namespace {

using test::CalcRun;
using test::Contents;
using test::kBeltCase;
using test::kRotaryCase;
using test::kScrewCase;
using test::Quoted;
using test::TorvexCalc;
namespace fs = std::filesystem;

// The text after `"key": ` up to the end of its value (a JSON string keeps its quotes).
std::string JsonValue(const std::string& line, const std::string& key) {
    // The marker is matched with its quotes, colon and single space, so a key cannot match as the
    // tail of a longer one. It also ties this helper to the exact spacing torvex-calc prints after
    // a colon.
    const std::string marker = "\"" + key + "\": ";
    const auto start = line.find(marker);
    if (start == std::string::npos) {
        // The unquoted word cannot be mistaken for a printed string value, as those come back with
        // their quotes. A field that is absent therefore fails a comparison with its expected
        // text, and other tests compare against this word directly.
        return "<missing>";
    }
    std::size_t pos = start + marker.size();
    std::size_t end = pos;
    // A quoted value has to be scanned by character, since commas and braces may stand inside the
    // string. A number or a boolean simply ends at the next comma or closing brace.
    if (line[pos] == '"') {
        for (end = pos + 1; end < line.size() && line[end] != '"'; ++end) {
            // A backslash takes the character after it along, so an escaped quote does not end the
            // value. For `\r\n"` the scan jumps over `\r`, then over `\n`, and stops at the real
            // closing quote.
            end += line[end] == '\\' ? 1 : 0;
        }
        // Steps past the closing quote so that the returned text includes it, which is why
        // expected strings are written with quotes of their own.
        ++end;
    } else {
        // If neither character follows, find_first_of gives npos and substr cuts the length at the
        // end of the line.
        end = line.find_first_of(",}", pos);
    }
    return line.substr(pos, end - pos);
}

// Both members are compared as raw JSON text, not as numbers. A displayed result is a quoted
// string with three decimals, such as "0.100" in quotes, while profile values are bare numbers, so
// a change in formatting fails just like a change in value.
struct JsonExpectation {
    const char* key;
    const char* value;
};

// The worked example of the Calculate command: KX10-S1, belt horizontal, no reducer.
const JsonExpectation kBeltWorkedExample[] = {
    {"IDC_R_MOTOR_INERTIA", "\"0.008\""},
    {"IDC_R_REDUCER_INERTIA", "\"0.000\""},
    {"IDC_R_TABLE_INERTIA", "\"1.000\""},
    {"IDC_R_BELT_INERTIA", "\"0.100\""},
    {"IDC_R_PULLEY_SCREW_INERTIA", "\"0.100\""},
    {"IDC_R_TOTAL_INERTIA", "\"1.208\""},
    {"IDC_R_INERTIA_RATIO", "\"150.000\""},
    {"IDC_R_EXT_TORQUE", "\"0.000\""},
    {"IDC_R_ACCEL", "\"100.000\""},
    {"IDC_R_ACCEL_TORQUE", "\"0.012\""},
    {"IDC_R_FRICTION_TORQUE", "\"0.000\""},
    {"IDC_R_GRAVITY_TORQUE", "\"0.000\""},
    {"IDC_R_TOTAL_TORQUE", "\"0.012\""},
    {"IDC_R_TORQUE_RATIO", "\"30.769\""},
    {"IDC_R_MAX_SPEED", "\"95.493\""},
    {"IDC_R_ACCEL_TIME", "\"0.100\""},
    {"IDC_R_CONST_TIME", "\"0.900\""},
    {"IDC_R_DECEL_TIME", "\"0.100\""},
    {"IDC_R_TOTAL_TIME", "\"1.100\""},
    {"IDC_VERDICT_TEXT",
     "\"\xE4\xBD\xBF\xE7\x94\xA8\xE4\xB8\x8D\xE5\x8F\xAF\xEF\xBC\x9A\xE3\x80\x80"
     "\xE8\xB2\xA0\xE8\x8D\xB7\xE3\x82\xA4\xE3\x83\x8A\xE3\x83\xBC\xE3\x82\xB7\xE3\x83\xA3"
     "\xE3\x82\x92\xE5\xB0\x8F\xE3\x81\x95\xE3\x81\x8F\xE3\x81\x97\xE3\x81\xA6"
     "\xE3\x81\x8F\xE3\x81\xA0\xE3\x81\x95\xE3\x81\x84\\r\\n\""},
    {"IDC_VERDICT_MARK", "\"NG\""},
    {"verdictFlags", "9"},                       // inertia NG and verdict NG
    {"motorRevolutions", "1.5915494309644431"},  // 100 / (10 * 6.283185307)
    {"motorSpeedRadS", "10"},
    {"appDistance", "100"},
    {"torqueTimeConstant", "0.005"},
    {"verticalMechanism", "0"},
};

TEST_F(TorvexCalc, TheBaseCaseReproducesTheWorkedExample) {
    const CalcRun run = Calc({"--json", kBeltCase});
    ASSERT_EQ(run.status, 0) << run.err;
    // This has to be an ASSERT: the next statement indexes the first line, which would be out of
    // range if nothing was printed.
    ASSERT_EQ(run.lines.size(), 1u);
    const std::string& line = run.lines[0];
    EXPECT_EQ(JsonValue(line, "file"), "\"" + kBeltCase + "\"");
    EXPECT_EQ(JsonValue(line, "complete"), "true");
    for (const JsonExpectation& expected : kBeltWorkedExample) {
        EXPECT_EQ(JsonValue(line, expected.key), expected.value) << expected.key;
    }
}

TEST_F(TorvexCalc, EveryExampleReportsEveryResultAndProfileField) {
    const CalcRun run = Calc({"--json", kBeltCase, kScrewCase, kRotaryCase});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 3u);
    for (const std::string& line : run.lines) {
        EXPECT_EQ(line.front(), '{');
        EXPECT_EQ(line.back(), '}');
        EXPECT_EQ(JsonValue(line, "complete"), "true") << line;
        // Walking the program's own field tables means that a row added to kResultFields or
        // kProfileFields but left out of the JSON fails here without this test being edited.
        for (const ResultField& field : kResultFields) {
            EXPECT_NE(JsonValue(line, std::string(field.control)), "<missing>") << field.control;
        }
        for (const ProfileField& field : kProfileFields) {
            EXPECT_NE(JsonValue(line, std::string(field.name)), "<missing>") << field.name;
        }
    }
}

// The path is held by pointer and read in the test body, so the string it points to must still
// exist when the tests run. The values list holds only the fields that set the example apart, not
// a full result.
struct ExampleCase {
    const char* name;
    const std::string* file;
    std::vector<JsonExpectation> values;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it when it prints the
// parameter. Without it the struct would be shown as a dump of its bytes.
void PrintTo(const ExampleCase& c, std::ostream* os) {
    *os << c.name;
}

// The parameter interface is mixed in separately because TorvexCalc already is a test fixture.
// Deriving from testing::TestWithParam instead would bring in a second testing::Test base.
class TorvexCalcExamples : public TorvexCalc, public testing::WithParamInterface<ExampleCase> {};

TEST_P(TorvexCalcExamples, SizeAsTheirMechanismAndUnitsSay) {
    const CalcRun run = Calc({"--json", *GetParam().file});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    for (const JsonExpectation& expected : GetParam().values) {
        EXPECT_EQ(JsonValue(run.lines[0], expected.key), expected.value) << expected.key;
    }
}

// The lambda turns each row's name into the test name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, TorvexCalcExamples,
    testing::Values(
        // Gear 1:3 in front of a vertical screw: the self-weight torque counts, the friction
        // coefficient does not.
        ExampleCase{"ballscrew_vertical_gear",
                    &kScrewCase,
                    {{"verticalMechanism", "1"},
                     {"IDC_R_FRICTION_TORQUE", "\"0.000\""},
                     {"IDC_R_BELT_INERTIA", "\"0.000\""},
                     {"appDistance", "300"}}},
        // Friction 1.02 kgfcm is 0.1 Nm inside and shows as 1.020 again; speed in rad/s.
        ExampleCase{"rotary_rads_kgfcm",
                    &kRotaryCase,
                    {{"IDC_R_FRICTION_TORQUE", "\"1.020\""},
                     {"IDC_R_MAX_SPEED", "\"6.283\""},
                     {"IDC_R_PULLEY_SCREW_INERTIA", "\"0.000\""},
                     {"appDistance", "3.142"},
                     {"verticalMechanism", "0"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The screw and rotary cases' KX20 rows have a torque time constant of their own, the belt
// case's row has none.
// Each file reports the same whichever files come before it.
TEST_F(TorvexCalc, EachFileReportsTheSameInAnyOrder) {
    std::vector<std::string> files{kBeltCase, kRotaryCase, kScrewCase};
    // Holds the line each file gives when it is the only one in the process, keyed by path. These
    // runs come first because every later permutation is measured against them.
    std::map<std::string, std::string> alone;
    for (const std::string& file : files) {
        const CalcRun run = Calc({"--json", file});
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.lines.size(), 1u);
        alone[file] = run.lines[0];
    }
    // next_permutation returns false once it has passed the last ordering, so starting from the
    // sorted one is what makes the loop cover all of them: 3! = 6 runs for three files.
    std::sort(files.begin(), files.end());
    do {
        std::vector<std::string> args{"--json"};
        args.insert(args.end(), files.begin(), files.end());
        const CalcRun run = Calc(args);
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.lines.size(), files.size());
        for (std::size_t i = 0; i < files.size(); ++i) {
            // The whole line is compared, file name included, so a value left over from a file
            // read earlier shows up whichever field it lands in.
            EXPECT_EQ(run.lines[i], alone[files[i]]) << files[i] << " as file " << i + 1;
        }
    } while (std::next_permutation(files.begin(), files.end()));
}

// The file is four bytes long: the digit 1 and a carriage return, each stored as two bytes. The
// length is passed to the string constructor explicitly because it would otherwise stop at the
// first zero byte.
TEST_F(TorvexCalc, AFileEndingEarlyChangesOnlyWhatItHolds) {
    // Field 0 only: another motor for the case already open.
    const std::string motorOnly = RawFile("motor-only.tvx", std::string("1\0\r\0", 4));
    // The order matters. The belt case must be read first, since the short file supplies one field
    // and takes the rest from the case before it.
    const CalcRun run = Calc({"--json", kBeltCase, motorOnly});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_EQ(JsonValue(run.lines[1], "complete"), "true");
    // The motor inertia must move away from the belt case's 0.008, while the table inertia below
    // must stay at that case's 1.000. Together they show that field 0 was applied and the others
    // were kept.
    EXPECT_NE(JsonValue(run.lines[1], "IDC_R_MOTOR_INERTIA"), "\"0.008\"");
    EXPECT_EQ(JsonValue(run.lines[1], "IDC_R_TABLE_INERTIA"), "\"1.000\"");
}

// Only the motor is chosen and inputReadyMask is left as CaseRecord sets it, unlike in
// SignSlipScrew. Being incomplete is a reported state rather than a failure, so the exit status
// stays 0 in both output forms.
TEST_F(TorvexCalc, AnIncompleteCaseIsNotCalculated) {
    CaseRecord record;
    record.form.motorModel = 0;
    const std::string file = CaseFile("incomplete.tvx", record);
    const CalcRun json = Calc({"--json", file});
    EXPECT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(json.lines.size(), 1u);
    // Comparing the complete line also proves that no result field follows the false flag. The
    // path is pasted in unescaped, so it must not contain characters that JSON escapes.
    EXPECT_EQ(json.lines[0], "{\"file\": \"" + file + "\", \"complete\": false}");

    const CalcRun text = Calc({"--lang", "en", file});
    EXPECT_EQ(text.status, 0);
    EXPECT_NE(text.out.find("not calculated (InputReadyMask 8096)"), std::string::npos) << text.out;
}

// A 50 kg vertical ball screw whose efficiency was typed with a sign slip: the figures are
// what the formulas give, the verdict names the efficiency.
CaseRecord SignSlipScrew() {
    CaseRecord record;
    SizingCase& form = record.form;
    form.motorModel = 7;
    form.mechanism = 3;
    form.loadWeight = "50";
    form.frictionMode = 1;
    form.friction = "0.1";
    form.mechField3 = "10";
    form.mechMassMode = 1;
    form.mechField4 = "1.2";
    form.mechField5 = "16";
    // A negative efficiency is still a readable number, so the case is calculated instead of being
    // refused. The sign carries through to the gravity torque, which the test expects to be
    // negative.
    form.mechField7 = "-90";
    form.speed = "200";
    form.accelMode = 1;
    form.accel = "0.1";
    form.distance = "300";
    // Marks the inputs as entered, so that the run gets as far as a verdict instead of reporting
    // the case as not calculated.
    record.inputReadyMask = INPUT_READY_ALL;
    return record;
}

TEST_F(TorvexCalc, AnUnusableInputMakesTheVerdictNGAndIsNamed) {
    const std::string file = CaseFile("sign-slip.tvx", SignSlipScrew());
    const CalcRun json = Calc({"--json", file});
    ASSERT_EQ(json.status, 0) << json.err;
    ASSERT_EQ(json.lines.size(), 1u);
    const std::string& line = json.lines[0];
    EXPECT_EQ(JsonValue(line, "IDC_VERDICT_MARK"), "\"NG\"");
    EXPECT_EQ(JsonValue(line, "IDC_VERDICT_TEXT"),
              "\"使用不可：\u3000「ボールネジ効率」の値を確認してください\\r\\n\"");
    // Flag 8 is the NG verdict by itself. The belt example has 9, which adds 1 for the inertia, so
    // this value shows that the inertia check is not what fails here.
    EXPECT_EQ(JsonValue(line, "verdictFlags"), "8");
    // The pattern starts with a quote because JsonValue keeps the quotes of a string.
    EXPECT_TRUE(JsonValue(line, "IDC_R_GRAVITY_TORQUE").starts_with("\"-")) << line;

    const CalcRun text = Calc({"--lang", "en", file});
    ASSERT_EQ(text.status, 0) << text.err;
    // TORVEX_HAS_ENGLISH tells whether the build includes the English texts. Without them `--lang
    // en` still succeeds, but the message names the input by its Japanese label.
    const std::string named =
        TORVEX_HAS_ENGLISH ? "Not usable: check the value of \"Screw eff.\"" : "「ボールネジ効率」";
    EXPECT_NE(text.out.find(named), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("NG"), std::string::npos) << text.out;
}

// The bytes member serves two purposes: the words "missing" and "folder" select a situation on
// disk, and anything else is written out as the content of the file.
struct UnreadableCase {
    const char* name;
    std::string bytes;  // "missing": no such file, "folder": a folder of that name
    const char* reason;
};

void PrintTo(const UnreadableCase& c, std::ostream* os) {
    *os << c.name;
}

class TorvexCalcUnreadable : public TorvexCalc,
                             public testing::WithParamInterface<UnreadableCase> {};

// The bad input goes first on purpose. The belt case after it must still be sized, with its usual
// 1.208, even where fields of the bad file were read before the fault was found. Exit status 1
// then reports that one of the files failed.
TEST_P(TorvexCalcUnreadable, NamesTheFileAndSizesTheOthers) {
    std::string bad = (Dir() / "bad.tvx").string();
    if (GetParam().bytes == "folder") {
        fs::create_directory(bad);
    } else if (GetParam().bytes != "missing") {
        bad = RawFile("bad.tvx", GetParam().bytes);
    }
    const CalcRun run = Calc({"--json", bad, kBeltCase});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(bad), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(GetParam().reason), std::string::npos) << run.err;
    // One line for two inputs: the unreadable file is reported on the error stream only and leaves
    // no JSON line behind.
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_EQ(JsonValue(run.lines[0], "IDC_R_TOTAL_INERTIA"), "\"1.208\"");
}

// Writes 47 empty fields, numbers 0 to 46, each just a two-byte carriage return, so that the given
// unit becomes field 47. Each character of the unit gets a zero byte after it, which is a correct
// two-byte form only for ASCII. For "7" that makes 94 + 2 + 2 = 98 bytes.
std::string FieldsWithSpeedUnit(const char* unit) {
    std::string bytes;
    for (int field = 0; field < 47; ++field) {
        bytes += std::string("\r\0", 2);
    }
    for (const char c : std::string(unit)) {
        bytes += std::string(1, c) + std::string(1, '\0');
    }
    return bytes + std::string("\r\0", 2);
}

// A file of 1000 zero bytes has no carriage return, so no field ever ends and it is reported just
// like an empty file. The two field errors must name both the field number and its identifier.
INSTANTIATE_TEST_SUITE_P(
    Inputs, TorvexCalcUnreadable,
    testing::Values(UnreadableCase{"missing", "missing", "No such file"},
                    UnreadableCase{"folder", "folder", "はフォルダです"},
                    UnreadableCase{"empty_file", "", "holds no case"},
                    UnreadableCase{"no_field_end", std::string(1000, '\0'), "holds no case"},
                    UnreadableCase{"unit_out_of_range", FieldsWithSpeedUnit("7"),
                                   "field 47 (DisplayUnits.speed)"},
                    UnreadableCase{"field_too_long",
                                   [] {
                                       // Twenty digits and a carriage return give 42 bytes. The
                                       // field is properly ended, so its length is the reason for
                                       // the refusal.
                                       std::string bytes;
                                       for (int i = 0; i < 20; ++i) {
                                           bytes += std::string("9\0", 2);
                                       }
                                       return bytes + std::string("\r\0", 2);
                                   }(),
                                   "field 0 (IDC_MOTOR_MODEL)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct UsageCase {
    const char* name;
    std::vector<std::string> args;
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class TorvexCalcUsage : public TorvexCalc, public testing::WithParamInterface<UsageCase> {};

// Status 2 keeps a wrong command line apart from status 1 for an unreadable file. Standard output
// must stay empty, so that a script reading results never takes the usage text for one.
TEST_P(TorvexCalcUsage, BadUsageSaysWhyAndShowsTheUsage) {
    const CalcRun run = Calc(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("Usage: torvex-calc"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Try 'torvex-calc --help'"), std::string::npos) << run.err;
}

// Apart from the row without arguments, each row also names the readable belt case. The option is
// thus the only thing wrong, and the empty output shows that nothing was sized before it was
// rejected.
INSTANTIATE_TEST_SUITE_P(CommandLines, TorvexCalcUsage,
                         testing::Values(UsageCase{"no_arguments", {}},
                                         UsageCase{"unknown_option", {"--bogus", kBeltCase}},
                                         UsageCase{"unknown_language", {"--lang", "fr", kBeltCase}},
                                         UsageCase{"bad_graph_size",
                                                   {"--graph-size", "297by163", kBeltCase}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TorvexCalc, TheCommittedExamplesAreWhatTheGeneratorWrites) {
    // The command passes through the shell, hence the quoting of each path. The generator writes
    // into the test's own folder, and its console output goes to a file there.
    const std::string command = Quoted(TORVEX_MAKE_EXAMPLES) + " " + Quoted(Dir().string()) + " >" +
                                Quoted((Dir() / "made").string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const std::string* file : {&kBeltCase, &kScrewCase, &kRotaryCase}) {
        // Only the file name is carried over, as the committed example and the fresh copy lie in
        // different folders.
        const fs::path made = Dir() / fs::path(*file).filename();
        EXPECT_EQ(Contents(made), Contents(*file)) << *file;
        EXPECT_EQ(fs::file_size(*file), 1000u) << *file;
    }
}

// Help that was asked for is a normal result with status 0 on standard output, whereas the same
// usage text after a mistake goes to the error stream.
TEST_F(TorvexCalc, HelpGoesToStandardOutput) {
    const CalcRun run = Calc({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("Usage: torvex-calc"), std::string::npos);
}

// The accepted form is two numbers joined by an x, in contrast to "297by163" in the usage cases.
// Only acceptance is checked here, not any effect on a graph.
TEST_F(TorvexCalc, AGraphSizeIsAccepted) {
    const CalcRun run = Calc({"--graph-size", "400x200", "--json", kBeltCase});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines.size(), 1u);
}

// A value and its unit are searched for as one text with two spaces between them, so the column
// spacing is part of what is checked. A plain "NG" shows that the verdict is in the table too.
TEST_F(TorvexCalc, TheTableShowsLabelsValuesAndUnitsInTheChosenLanguage) {
    const CalcRun ja = Calc({kBeltCase});
    ASSERT_EQ(ja.status, 0) << ja.err;
    for (const char* text : {"\xE3\x83\xA2\xE3\x83\xBC\xE3\x82\xBF\xE3\x82\xA4\xE3\x83\x8A\xE3"
                             "\x83\xBC\xE3\x82\xB7\xE3\x83\xA3",  // モータイナーシャ
                             "0.008  kgcm^2", "95.493  min-1", "30.769  %", "NG"}) {
        EXPECT_NE(ja.out.find(text), std::string::npos) << text << "\n" << ja.out;
    }
    const CalcRun en = Calc({"--lang", "en", kRotaryCase});
    ASSERT_EQ(en.status, 0) << en.err;
    for (const char* text : {"Motor inertia", "Load", "1.020  kgfcm", "6.283  rad/s"}) {
        EXPECT_NE(en.out.find(text), std::string::npos) << text << "\n" << en.out;
    }
    EXPECT_EQ(en.out.find("Belt"), std::string::npos) << "the belt row is hidden for a table";
}

TEST_F(TorvexCalc, EnglishVerdictMessagesComeFromTheEnglishResources) {
    const CalcRun run = Calc({"--json", "--lang", "en", kBeltCase});
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    if (TORVEX_HAS_ENGLISH) {
        EXPECT_EQ(JsonValue(run.lines[0], "IDC_VERDICT_TEXT"),
                  "\"Not usable: reduce the load inertia\\r\\n\"");
        EXPECT_TRUE(run.err.empty()) << run.err;
    } else {
        // In a build without English texts the run has already passed the status check above, so
        // the lack of them is a notice on the error stream and not an error.
        EXPECT_NE(run.err.find("English texts are not available"), std::string::npos);
    }
}

}  // namespace
}  // namespace torvex
