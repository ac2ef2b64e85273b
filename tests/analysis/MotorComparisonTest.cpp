/*
 * Holds the comparison of all catalogue motors against the single calculation of torvex-calc. A
 * case is opened once, CompareMotors sizes it with every motor, and then each row is set beside a
 * report made by choosing that motor in the same case and calculating it alone. Texts, load
 * factor, verdict flags and exceeded limits must agree, for the bundled examples as well as for
 * edge cases built from the worked case. Further tests cover what the comparison adds: the
 * smallest passing motor of each family, the motor closest to passing, and the conditions for
 * comparing at all.
 */
#include "analysis/MotorComparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "casefile/CaseFileIo.h"
#include "engine/MotorCatalogue.h"
#include "engine/NumberText.h"
#include "model/CaseChanges.h"
#include "tests/analysis/ExampleCase.h"
#include "tests/engine/WorkedCase.h"
#include "tools/calc/CaseOpening.h"
#include "tools/calc/CaseReport.h"

namespace torvex {
namespace {

using testing_cases::WorkedBaseCase;

const VerdictMessages kMessages = testing_cases::JapaneseMessages();

// The load factor comes from a torque curve sampled on a graph of this size. The comparison must
// therefore be given the size of the dialog's graph, or its load factors could differ from the
// reported ones.
GraphGeometry DialogTorqueGraph() {
    const calc::GraphSize size = calc::DialogGraphSize("IDC_TORQUE_GRAPH");
    return MakeGraphGeometry(size.width, size.height);
}

using testing_cases::InputsOf;
using testing_cases::OpenedCase;
using testing_cases::OpenExample;

// What torvex-calc reports for the case's file with `motor` chosen and a complete mask: one
// Calculate and the drawing of the graphs, by the controls that show the texts.
std::map<std::string_view, std::string> ToolReport(OpenedCase session, int motor,
                                                   unsigned& verdictFlags) {
    // The session is a copy, so the motor set here does not reach the caller's case or the next
    // motor's report.
    session.record.form.motorModel = motor;
    session.record.inputReadyMask = INPUT_READY_ALL;
    CaseModel model(kMessages, calc::GraphGeometriesOf({}));
    EXPECT_TRUE(model.OpenFields(CaseFieldsOf(session.record)).has_value());
    const calc::CaseReport report = calc::ReportOpenedCase("case", model);
    verdictFlags = report.verdictFlags;
    return {report.results.begin(), report.results.end()};
}

// The limits a row names as exceeded are the checks that one Calculate with its motor fails (a
// torque ratio without margin only when nothing fails), each with the figure that Calculate
// shows, beyond its limit, the farthest over first.
void ExpectExceededAsOneCalculate(const MotorSizing& row, unsigned flags,
                                  const std::map<std::string_view, std::string>& report) {
    // Ties a limit to the verdict bits that report it and to the control that shows its figure.
    struct Check {
        Limit limit;
        unsigned bits;
        std::string_view control;
    };
    const Check kChecks[] = {
        {Limit::InertiaRatio, VerdictFlags::InertiaNG, "IDC_R_INERTIA_RATIO"},
        {Limit::TopSpeed, VerdictFlags::SpeedNG, "IDC_R_MAX_SPEED"},
        {Limit::TorqueRatio, VerdictFlags::TorqueNG | VerdictFlags::TorqueCaution,
         "IDC_R_TORQUE_RATIO"}};
    const unsigned failures =
        VerdictFlags::InertiaNG | VerdictFlags::SpeedNG | VerdictFlags::TorqueNG;
    // A caution counts only when nothing fails. With InertiaNG and TorqueCaution both set, the
    // caution bit is masked out and the row must not name the torque ratio; with TorqueCaution
    // alone it must.
    const unsigned named =
        (flags & failures) != 0 ? failures : failures | VerdictFlags::TorqueCaution;
    for (const Check& check : kChecks) {
        const auto found =
            std::find_if(row.exceeded.begin(), row.exceeded.end(),
                         [&](const LimitExcess& e) { return e.limit == check.limit; });
        // Presence and absence are both checked, so a limit named without its flag fails as well.
        // The assertion leaves only this helper: the other checks of the row are dropped and the
        // caller goes on to the next motor.
        ASSERT_EQ(found != row.exceeded.end(), (flags & check.bits & named) != 0) << check.control;
        if (found == row.exceeded.end())
            continue;
        // The row keeps the figure as a number, so it is formatted as a result before it is
        // compared with the shown text. A control missing from the report makes at() throw instead
        // of passing as an empty text.
        EXPECT_EQ(FormatResult(found->value), report.at(check.control)) << check.control;
        EXPECT_GT(found->value, found->bound) << check.control;
        // Only the torque check has the caution bit among its bits, so for inertia and speed the
        // expected value is false.
        EXPECT_EQ(found->caution, (flags & VerdictFlags::TorqueCaution & check.bits) != 0);
    }
    // The comparison is strict, so limits exceeded by the same share may stand in either order.
    EXPECT_TRUE(std::is_sorted(
        row.exceeded.begin(), row.exceeded.end(),
        [](const LimitExcess& a, const LimitExcess& b) { return a.Share() > b.Share(); }));
    // Unusable inputs can leave the list of exceeded limits empty, so an empty list alone does not
    // mean OK.
    EXPECT_EQ(row.exceeded.empty() && !row.unusable, report.at("IDC_VERDICT_MARK") == "OK");
}

// Every row against the tool's report of the case with that motor.
void ExpectEveryRowAsOneCalculate(const OpenedCase& session) {
    const MotorComparison rows = CompareMotors(InputsOf(session), kMessages, DialogTorqueGraph());
    // Rows are indexed by catalogue number, which the check of row.motor below confirms.
    for (int motor = 0; motor < kMotorCount; ++motor) {
        SCOPED_TRACE(MotorRow(motor).model);
        const MotorSizing& row = rows[static_cast<std::size_t>(motor)];
        unsigned flags = 0;
        const auto report = ToolReport(session, motor, flags);
        EXPECT_EQ(row.motor, motor);
        // Each entry pairs a control with a pointer to the member that holds its text, so a field
        // added to the table is compared here without further code.
        for (const ResultField& field : kResultFields) {
            EXPECT_EQ(row.result.*field.text, report.at(field.control)) << field.control;
        }
        EXPECT_EQ(row.loadFactor, report.at("IDC_R_LOAD_FACTOR"));
        EXPECT_EQ(row.verdictFlags, flags);
        ExpectExceededAsOneCalculate(row, flags, report);
    }
}

// The case of `form` as the tool holds it once a file of it is open, which shows `mechanism`.
OpenedCase SessionOf(const SizingCase& form, std::optional<Mechanism> mechanism,
                     DisplayUnits units = {}) {
    // The form goes through the model as an opened file does, and the record is read back from
    // there. The comparison thus starts from what the tool holds, not from the raw form.
    CaseModel model(kMessages, calc::GraphGeometriesOf({}));
    EXPECT_TRUE(model.OpenFields(CaseFieldsOf({form, INPUT_READY_ALL, units})).has_value());
    // Catches a case that shows another mechanism than its author meant; std::nullopt stands for
    // none shown.
    EXPECT_EQ(model.ShownMechanism(), mechanism);
    return {model.Record(), model.ShownMechanism()};
}

class BundledExample : public testing::TestWithParam<std::string> {};

TEST_P(BundledExample, SizesEachMotorAsOneCalculateAndItsGraphs) {
    ExpectEveryRowAsOneCalculate(OpenExample(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Examples, BundledExample,
                         testing::Values("belt-horizontal-kx10-s1.tvx",
                                         "ballscrew-vertical-gear.tvx",
                                         "rotary-table-rads-kgfcm.tvx"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // extension is cut off and the dashes are replaced:
                             // belt_horizontal_kx10_s1.
                             std::string name = info.param.substr(0, info.param.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The session is a function, so it is built while its test runs. The expectations inside SessionOf
// then count for that test and not for the listing of the parameters.
struct EdgeCase {
    const char* name;
    std::function<OpenedCase()> session;
};

// Lets the test framework print the name of a case in place of its raw bytes.
void PrintTo(const EdgeCase& c, std::ostream* os) {
    *os << c.name;
}

class EdgeCaseRows : public testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeCaseRows, SizeEachMotorAsOneCalculateAndItsGraphs) {
    ExpectEveryRowAsOneCalculate(GetParam().session());
}

// Changes a fresh copy of the worked case, so the edge cases cannot affect one another.
SizingCase WorkedCaseWith(std::function<void(SizingCase&)> change) {
    SizingCase form = WorkedBaseCase();
    change(form);
    return form;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EdgeCaseRows,
    testing::Values(
        EdgeCase{"worked_case",
                 [] { return SessionOf(WorkedBaseCase(), Mechanism::BeltHorizontal); }},
        EdgeCase{"no_motor_chosen",
                 [] {
                     // The motor chosen in the form must not matter, not even when there is none:
                     // both sides put in their own motor for each row.
                     return SessionOf(WorkedCaseWith([](SizingCase& f) { f.motorModel = -1; }),
                                      Mechanism::BeltHorizontal);
                 }},
        EdgeCase{"no_mechanism",
                 [] {
                     return SessionOf(WorkedCaseWith([](SizingCase& f) { f.mechanism = -1; }),
                                      std::nullopt);
                 }},
        EdgeCase{"unusable_speed",
                 [] {
                     // With an input that cannot be used, the rows must still carry the same texts
                     // and flags as the tool's report.
                     return SessionOf(WorkedCaseWith([](SizingCase& f) { f.speed = "-5"; }),
                                      Mechanism::BeltHorizontal);
                 }},
        EdgeCase{"zero_pulley_diameter",
                 [] {
                     return SessionOf(WorkedCaseWith([](SizingCase& f) { f.mechField5 = "0"; }),
                                      Mechanism::BeltHorizontal);
                 }},
        // Pulleys given by weight are bored to each motor's own shaft.
        EdgeCase{"pulleys_by_weight_kgfcm_rads",
                 [] {
                     return SessionOf(WorkedCaseWith([](SizingCase& f) {
                                          f.mechMassMode = 1;
                                          f.mechField4 = "0.2";
                                      }),
                                      Mechanism::BeltHorizontal,
                                      DisplayUnits{.speed = kSpeedRadS, .torque = kTorqueKgfcm});
                 }},
        EdgeCase{"vertical_belt_going_down",
                 [] {
                     return SessionOf(WorkedCaseWith([](SizingCase& f) {
                                          f.mechanism = IndexOf(Mechanism::BeltVertical);
                                          f.direction = 1;
                                      }),
                                      Mechanism::BeltVertical);
                 }},
        // A move far shorter than the motors' torque time constants.
        EdgeCase{"short_move",
                 [] {
                     // At the worked case's 100 mm/s each ramp takes 100 / 100000 = 1 ms and
                     // covers 0.05 mm, which leaves 0.4 mm or 4 ms at constant speed: 6 ms in all.
                     return SessionOf(WorkedCaseWith([](SizingCase& f) {
                                          f.distance = "0.5";
                                          f.accel = "100000";
                                      }),
                                      Mechanism::BeltHorizontal);
                 }}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

// The worked case with a heavier table: which motors of each family pass, and the mark.
TEST(SmallestPassingMotor, IsTheLowestRatedTorqueOfItsFamilyJudgedOk) {
    const MotorComparison rows = CompareMotors({WorkedBaseCase(), Mechanism::BeltHorizontal, {}},
                                               kMessages, DialogTorqueGraph());
    // Maps each family to its marked motor. The first loop has to fill it completely before the
    // second one reads it, since a passing motor may be listed before the marked motor of its
    // family.
    std::map<std::string_view, int> marked;
    for (const MotorSizing& row : rows) {
        const MotorSpec& catalogued = MotorRow(row.motor);
        if (row.smallestPassing) {
            EXPECT_EQ(row.result.verdictMark, "OK") << catalogued.model;
            EXPECT_EQ(marked.count(MotorFamily(catalogued)), 0u) << "one mark per family";
            marked[MotorFamily(catalogued)] = row.motor;
        }
    }
    for (const MotorSizing& row : rows) {
        const MotorSpec& catalogued = MotorRow(row.motor);
        if (row.result.verdictMark != "OK")
            continue;
        // Must stop the test here: operator[] below would add a missing family with motor 0 and
        // compare against the wrong motor.
        ASSERT_EQ(marked.count(MotorFamily(catalogued)), 1u) << catalogued.model;
        // Equal ratings are allowed, so the test does not settle which of two equally rated motors
        // gets the mark.
        EXPECT_LE(MotorRow(marked[MotorFamily(catalogued)]).ratedTorque, catalogued.ratedTorque)
            << catalogued.model;
    }
}

// Both expectations belong to one case: a list of marked models goes with an empty closest, and an
// empty list with the name of one motor.
struct SmallestCase {
    const char* name;
    std::function<OpenedCase()> session;
    std::vector<std::string_view> marked;  // models, in catalogue order
    std::string_view closest;              // when none passes, the motor closest to passing
};

void PrintTo(const SmallestCase& c, std::ostream* os) {
    *os << c.name;
}

class SmallestPassing : public testing::TestWithParam<SmallestCase> {};

TEST_P(SmallestPassing, MarksTheLowestRatedTorqueOfEachFamilyJudgedOk) {
    const OpenedCase session = GetParam().session();
    const MotorComparison rows = CompareMotors(InputsOf(session), kMessages, DialogTorqueGraph());
    std::vector<std::string_view> marked;
    // Rows come in catalogue order, so the collected models can be compared with the expected list
    // as they are.
    for (const MotorSizing& row : rows) {
        if (row.smallestPassing)
            marked.push_back(MotorRow(row.motor).model);
    }
    EXPECT_EQ(marked, GetParam().marked);
}

TEST_P(SmallestPassing, NamesTheMotorClosestToPassingWhenNoneDoes) {
    const MotorComparison rows =
        CompareMotors(InputsOf(GetParam().session()), kMessages, DialogTorqueGraph());
    const int closest = ClosestToPassing(rows);
    // A negative index means that no closest motor is named. It becomes an empty name, which
    // matches the empty entry of the cases in which some motor passes.
    EXPECT_EQ(closest < 0 ? std::string_view() : MotorRow(closest).model, GetParam().closest);
}

// Rated torques: KX10-S3 0.3376 N·m below KX10-L2 0.416 N·m, KX30-S3 0.36 below KX30-L2 0.42,
// though listed after them.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmallestPassing,
    testing::Values(SmallestCase{"belt_example",
                                 [] { return OpenExample("belt-horizontal-kx10-s1.tvx"); },
                                 {"KX10-S3", "KX20-B(200W)", "KX30-L3"},
                                 {}},
                    SmallestCase{"lighter_table_passes_larger_motors_listed_first",
                                 [] {
                                     // The S3 models are listed after L2 models of higher rating,
                                     // so a rule that took the first passing row of a family could
                                     // mark the wrong motor.
                                     return SessionOf(WorkedCaseWith([](SizingCase& f) {
                                                          f.loadWeight = "0.5";
                                                      }),
                                                      Mechanism::BeltHorizontal);
                                 },
                                 {"KX10-S3", "KX20-A(100W)", "KX30-S3"},
                                 {}},
                    // Every motor's inertia ratio is over 10, KX10-L3's least (10.870).
                    SmallestCase{"nothing_passes",
                                 [] { return OpenExample("rotary-table-rads-kgfcm.tvx"); },
                                 {},
                                 "KX10-L3"},
                    // A 300 N push on the table: only KX20-E(400W) is "!?", short of margin; every
                    // other motor fails.
                    SmallestCase{"only_a_caution",
                                 [] {
                                     return SessionOf(
                                         WorkedCaseWith([](SizingCase& f) { f.extForce = "300"; }),
                                         Mechanism::BeltHorizontal);
                                 },
                                 {},
                                 "KX20-E(400W)"},
                    SmallestCase{"unusable_input_passes_nothing",
                                 [] {
                                     // Nothing may be marked for an unusable speed, yet a closest
                                     // motor is still expected, not the empty name.
                                     return SessionOf(
                                         WorkedCaseWith([](SizingCase& f) { f.speed = "-5"; }),
                                         Mechanism::BeltHorizontal);
                                 },
                                 {},
                                 "KX10-S1"}),
    [](const testing::TestParamInfo<SmallestCase>& info) { return std::string(info.param.name); });

// The comparison finds the unusable inputs once for all motors: they must not depend on it.
TEST(MotorComparison, UnusableInputsDoNotDependOnTheMotor) {
    // Two inputs are spoilt in different ways, a negative speed and a text that is no number, so
    // the list compared below has both to keep.
    SizingCase form = WorkedCaseWith([](SizingCase& f) {
        f.speed = "-5";
        f.mechField5 = "x";
    });
    const auto first = InputProblems(form, Mechanism::BeltHorizontal);
    // Two empty lists would be equal for every motor and prove nothing.
    ASSERT_FALSE(first.empty());
    // Runs one step past the catalogue at each end, so numbers that name no motor are covered too.
    for (int motor = -1; motor <= kMotorCount; ++motor) {
        form.motorModel = motor;
        EXPECT_EQ(InputProblems(form, Mechanism::BeltHorizontal), first) << motor;
    }
}

TEST(MotorFamily, IsTheModelNameBeforeItsDash) {
    // The indices pick one motor from each family; -1 names no motor, and its family is empty.
    EXPECT_EQ(MotorFamily(MotorRow(0)), "KX10");
    EXPECT_EQ(MotorFamily(MotorRow(6)), "KX20");
    EXPECT_EQ(MotorFamily(MotorRow(14)), "KX30");
    EXPECT_EQ(MotorFamily(MotorRow(-1)), "");
}

TEST(CanCompareMotors, NeedsEveryInputButTheMotor) {
    // 8191 has the lowest 13 bits set. 8190 lacks only bit 0, the one that may be missing; 8189
    // lacks bit 1 instead and is refused. 8096 lacks bit 0 as well, but also bits 1 to 4 and 6.
    EXPECT_TRUE(CanCompareMotors(8191));
    EXPECT_TRUE(CanCompareMotors(8190));
    EXPECT_FALSE(CanCompareMotors(8189));
    EXPECT_FALSE(CanCompareMotors(8096));
}

}  // namespace
}  // namespace torvex
