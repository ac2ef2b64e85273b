/*
 * Tests the judging of the input texts in three layers: one text against one domain, which fields
 * a case reads for its mechanism and reducers, and the list of problems of a whole case, which
 * joins the two. An unused field is left out of that list, however bad its text. Expected fields
 * and problems are compared as ordered lists in the order of kCaseInputs, so the tables here
 * depend on that order. The mechanism can be passed apart from the form, and the tests check which
 * of the two decides.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CaseInputs.h"
#include "engine/InputDomains.h"
#include "tests/ParamText.h"

namespace torvex {
namespace {

using enum InputDomain;
using enum InputFault;

// There is no default label, so a compiler that checks enum switches can report a domain added
// later; until then it would print as a question mark.
const char* DomainName(InputDomain domain) {
    switch (domain) {
        case AnyNumber:
            return "AnyNumber";
        case AtLeastZero:
            return "AtLeastZero";
        case AboveZero:
            return "AboveZero";
        case Percentage:
            return "Percentage";
        case PositiveWhole:
            return "PositiveWhole";
    }
    return "?";
}

// ---- One text against one domain

struct TextCase {
    const char* name;
    std::string_view text;
    InputDomain domain;
    std::optional<InputFault> fault;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name << ' ' << test::QuotedText(c.text) << ' ' << DomainName(c.domain);
}

class TextFaultTest : public ::testing::TestWithParam<TextCase> {};

// TextFault gives at most one fault. An unreadable text such as 12abc is NotANumber even under
// AnyNumber, while -5 reads well and fails the bounds of AboveZero.
TEST_P(TextFaultTest, JudgesTheTextAgainstItsDomain) {
    const TextCase& c = GetParam();
    EXPECT_EQ(TextFault(c.text, c.domain), c.fault);
}

// The bounds apply to the value, not the notation: 1e3 reads as 1000 and passes PositiveWhole,
// while 1000.5 fails. -0 equals 0, so it passes AtLeastZero and fails AboveZero. 1e999 is beyond
// the range of a double and counts as no number.
INSTANTIATE_TEST_SUITE_P(Texts, TextFaultTest,
                         ::testing::Values(
                             // Empty texts read as 0: a fault only where 0 is not allowed.
                             TextCase{"EmptyMass", "", AtLeastZero, std::nullopt},
                             TextCase{"EmptyForce", "", AnyNumber, std::nullopt},
                             TextCase{"EmptyPitch", "", AboveZero, Empty},
                             TextCase{"BlankEfficiency", "  \t", Percentage, Empty},
                             TextCase{"EmptyResolution", "", PositiveWhole, Empty},
                             // Numbers in the forms people type; blanks around them are fine.
                             TextCase{"Plain", "500", AboveZero, std::nullopt},
                             TextCase{"Blanks", " \t12.5 \r\n", AboveZero, std::nullopt},
                             TextCase{"PlusSign", "+5", AboveZero, std::nullopt},
                             TextCase{"Exponent", "1.5e2", AboveZero, std::nullopt},
                             TextCase{"LeadingPoint", ".5", AboveZero, std::nullopt},
                             TextCase{"TrailingPoint", "5.", AboveZero, std::nullopt},
                             TextCase{"NegativeForce", "-20", AnyNumber, std::nullopt},
                             // Texts that only begin with a number.
                             TextCase{"DecimalComma", "1,5e2", AnyNumber, NotANumber},
                             TextCase{"TrailingLetters", "12abc", AnyNumber, NotANumber},
                             TextCase{"OpenExponent", "1e", AboveZero, NotANumber},
                             TextCase{"InnerBlank", "1 2", AboveZero, NotANumber},
                             TextCase{"TwoSigns", "+-5", AnyNumber, NotANumber},
                             TextCase{"Hexadecimal", "0x10", AboveZero, NotANumber},
                             TextCase{"FullWidthDigits", "\xEF\xBC\x95\xEF\xBC\x90\xEF\xBC\x90",
                                      AtLeastZero, NotANumber},
                             TextCase{"Letters", "abc", AnyNumber, NotANumber},
                             // Numbers the formulas cannot use.
                             TextCase{"NotANumberWord", "nan", AnyNumber, NotANumber},
                             TextCase{"Infinity", "inf", AnyNumber, NotANumber},
                             TextCase{"Overflow", "1e999", AnyNumber, NotANumber},
                             // Domain bounds.
                             TextCase{"NegativeMass", "-1", AtLeastZero, OutOfDomain},
                             TextCase{"ZeroMass", "0", AtLeastZero, std::nullopt},
                             TextCase{"NegativeZeroMass", "-0", AtLeastZero, std::nullopt},
                             TextCase{"ZeroPitch", "0", AboveZero, OutOfDomain},
                             TextCase{"NegativeZeroPitch", "-0", AboveZero, OutOfDomain},
                             TextCase{"NegativeSpeed", "-5", AboveZero, OutOfDomain},
                             TextCase{"SignSlipEfficiency", "-90", Percentage, OutOfDomain},
                             TextCase{"ZeroEfficiency", "0", Percentage, OutOfDomain},
                             TextCase{"FullEfficiency", "100", Percentage, std::nullopt},
                             TextCase{"TinyEfficiency", "0.001", Percentage, std::nullopt},
                             TextCase{"OverFullEfficiency", "100.001", Percentage, OutOfDomain},
                             TextCase{"WholeResolution", "2000", PositiveWhole, std::nullopt},
                             TextCase{"ExponentResolution", "1e3", PositiveWhole, std::nullopt},
                             TextCase{"FractionalResolution", "1000.5", PositiveWhole, OutOfDomain},
                             TextCase{"HalfResolution", "0.5", PositiveWhole, OutOfDomain},
                             TextCase{"NegativeResolution", "-1000", PositiveWhole, OutOfDomain}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Which fields a case reads

std::string_view ControlOf(int field) {
    return kCaseInputs[static_cast<std::size_t>(field)].control;
}

// The text fields that every case reads.
const std::vector<std::string_view> kMotion{"IDC_FRICTION", "IDC_MECH_FIELD3", "IDC_EXT_FORCE",
                                            "IDC_SPEED",    "IDC_ACCEL",       "IDC_DECEL_RATIO",
                                            "IDC_DISTANCE", "IDC_RESOLUTION",  "IDC_PPS_UNIT"};

// Takes the list by value, so kMotion stays as it is, adds the extra controls and brings them into
// table order, the order in which the test collects the used fields.
std::vector<std::string_view> With(std::vector<std::string_view> fields,
                                   std::initializer_list<std::string_view> more) {
    fields.insert(fields.end(), more);
    // Sorts by each control's position in kCaseInputs. A misspelt name gets the table's size as
    // its position, goes to the end and then fails the comparison.
    std::ranges::sort(fields, {}, [](std::string_view control) {
        return std::ranges::find(kCaseInputs, control, &CaseInput::control) - kCaseInputs.begin();
    });
    return fields;
}

struct UseCase {
    const char* name;
    std::optional<Mechanism> mechanism;
    std::function<void(SizingCase&)> arrange;
    // In the order of kCaseInputs, which With provides; a bare kMotion must already be in it.
    std::vector<std::string_view> used;
};

void PrintTo(const UseCase& c, std::ostream* out) {
    *out << c.name;
}

class InputUsedTest : public ::testing::TestWithParam<UseCase> {};

// Asks InputUsed about every field, selections included, and compares the whole list, so a field
// too many fails just as one too few does.
TEST_P(InputUsedTest, ReadsExactlyTheFieldsItsFormulasUse) {
    const UseCase& c = GetParam();
    SizingCase form;
    // Keeps the form's own mechanism equal to the one passed on, so the outcome can't hang on
    // which of the two InputUsed reads.
    form.mechanism = IndexOf(c.mechanism);
    c.arrange(form);
    std::vector<std::string_view> used;
    for (int field = 0; field < static_cast<int>(kCaseInputs.size()); ++field) {
        if (InputUsed(form, c.mechanism, field)) {
            used.push_back(ControlOf(field));
        }
    }
    EXPECT_EQ(used, c.used);
}

void Nothing(SizingCase&) {}
// The rows below use 0 for inertia, 1 for weight and 2 for density.
void MassBy(SizingCase& form, int mode) {
    form.mechMassMode = mode;
}

// The added fields follow from the mass mode. A belt by density needs one more field than by
// weight, IDC_MECH_FIELD6; a screw goes from field 4 by inertia to fields 4 and 5 by weight and 4
// to 6 by density, with field 7 in each mode. RotaryTable sets mode 2 and still reads just
// kMotion. BeltByInertia leaves the mode unset and reads the same fields as a case without a
// mechanism.
INSTANTIATE_TEST_SUITE_P(
    Mechanisms, InputUsedTest,
    ::testing::Values(
        UseCase{"NoMechanismReadsTheBelt", std::nullopt, Nothing,
                With(kMotion, {"IDC_LOAD_WEIGHT", "IDC_MECH_FIELD4", "IDC_MECH_FIELD5"})},
        UseCase{"BeltByInertia", Mechanism::BeltHorizontal, Nothing,
                With(kMotion, {"IDC_LOAD_WEIGHT", "IDC_MECH_FIELD4", "IDC_MECH_FIELD5"})},
        UseCase{"BeltByWeight", Mechanism::BeltVertical, [](SizingCase& f) { MassBy(f, 1); },
                With(kMotion, {"IDC_LOAD_WEIGHT", "IDC_MECH_FIELD4", "IDC_MECH_FIELD5"})},
        UseCase{"BeltByDensity", Mechanism::BeltHorizontal, [](SizingCase& f) { MassBy(f, 2); },
                With(kMotion,
                     {"IDC_LOAD_WEIGHT", "IDC_MECH_FIELD4", "IDC_MECH_FIELD5", "IDC_MECH_FIELD6"})},
        UseCase{"ScrewByInertia", Mechanism::BallScrewVertical, [](SizingCase& f) { MassBy(f, 0); },
                With(kMotion, {"IDC_LOAD_WEIGHT", "IDC_MECH_FIELD4", "IDC_MECH_FIELD7"})},
        UseCase{"ScrewByWeight", Mechanism::BallScrewHorizontal,
                [](SizingCase& f) { MassBy(f, 1); },
                With(kMotion,
                     {"IDC_LOAD_WEIGHT", "IDC_MECH_FIELD4", "IDC_MECH_FIELD5", "IDC_MECH_FIELD7"})},
        UseCase{"ScrewByDensity", Mechanism::BallScrewHorizontal,
                [](SizingCase& f) { MassBy(f, 2); },
                With(kMotion, {"IDC_LOAD_WEIGHT", "IDC_MECH_FIELD4", "IDC_MECH_FIELD5",
                               "IDC_MECH_FIELD6", "IDC_MECH_FIELD7"})},
        UseCase{"RotaryTable", Mechanism::RotaryTable, [](SizingCase& f) { MassBy(f, 2); },
                kMotion}),
    [](const auto& info) { return std::string(info.param.name); });

// Kind 1 is a gear and 2 a pulley in the rows below, and 0 is no reducer. A mass mode left out is
// 0, by inertia.
void Reducers(SizingCase& form, int first, int second, int firstMass = 0, int secondMass = 0) {
    form.red1Type = first;
    form.red2Type = second;
    form.red1MassMode = firstMass;
    form.red2MassMode = secondMass;
}

// Weight mode adds the two PCD fields for a gear but not for a pulley, whose in and out fields are
// diameters already. In SecondGearBehindAPulley, Reducers(f, 2, 1, 0, 1) makes a pulley by
// inertia, which reads its belt weight, and a gear by weight, which reads both PCD fields. Kinds
// -1 and 7 count as no reducer.
INSTANTIATE_TEST_SUITE_P(
    Reducers, InputUsedTest,
    ::testing::Values(
        UseCase{"GearByInertia", Mechanism::RotaryTable, [](SizingCase& f) { Reducers(f, 1, 0); },
                With(kMotion, {"IDC_RED1_IN", "IDC_RED1_OUT", "IDC_RED1_IN_MASS",
                               "IDC_RED1_OUT_MASS", "IDC_RED1_EFFICIENCY"})},
        UseCase{
            "GearByWeight", Mechanism::RotaryTable, [](SizingCase& f) { Reducers(f, 1, 0, 1); },
            With(kMotion, {"IDC_RED1_IN", "IDC_RED1_OUT", "IDC_RED1_IN_MASS", "IDC_RED1_OUT_MASS",
                           "IDC_RED1_IN_PCD", "IDC_RED1_OUT_PCD", "IDC_RED1_EFFICIENCY"})},
        UseCase{
            "PulleyByWeight", Mechanism::RotaryTable, [](SizingCase& f) { Reducers(f, 2, 0, 1); },
            With(kMotion, {"IDC_RED1_IN", "IDC_RED1_OUT", "IDC_RED1_IN_MASS", "IDC_RED1_OUT_MASS",
                           "IDC_RED1_BELT_WEIGHT", "IDC_RED1_EFFICIENCY"})},
        UseCase{
            "SecondGearBehindAPulley", Mechanism::RotaryTable,
            [](SizingCase& f) { Reducers(f, 2, 1, 0, 1); },
            With(kMotion, {"IDC_RED1_IN", "IDC_RED1_OUT", "IDC_RED1_IN_MASS", "IDC_RED1_OUT_MASS",
                           "IDC_RED1_BELT_WEIGHT", "IDC_RED1_EFFICIENCY", "IDC_RED2_IN",
                           "IDC_RED2_OUT", "IDC_RED2_IN_MASS", "IDC_RED2_OUT_MASS",
                           "IDC_RED2_IN_PCD", "IDC_RED2_OUT_PCD", "IDC_RED2_EFFICIENCY"})},
        // The formulas look at reducer 2 only behind a reducer 1.
        UseCase{"SecondWithoutFirst", Mechanism::RotaryTable,
                [](SizingCase& f) { Reducers(f, 0, 2); }, kMotion},
        UseCase{"KindsOutsideTheList", Mechanism::RotaryTable,
                [](SizingCase& f) { Reducers(f, -1, 7); }, kMotion}),
    [](const auto& info) { return std::string(info.param.name); });

// The same field takes its domain from what the mechanism uses it for. A pitch of 0 would mean no
// travel per turn, hence AboveZero, while a weight or inertia of 0 is allowed.
TEST(InputDomains, FollowTheMeaningOfTheField) {
    constexpr int field3 = CaseFieldOf("IDC_MECH_FIELD3");
    EXPECT_EQ(DomainOf(field3, Mechanism::BeltVertical), AtLeastZero);     // belt weight
    EXPECT_EQ(DomainOf(field3, Mechanism::BallScrewVertical), AboveZero);  // pitch
    EXPECT_EQ(DomainOf(field3, Mechanism::RotaryTable), AtLeastZero);      // load inertia
    EXPECT_EQ(DomainOf(field3, std::nullopt), AtLeastZero);
    EXPECT_EQ(DomainOf(CaseFieldOf("IDC_MECH_MASS_MODE"), Mechanism::BeltVertical), std::nullopt);
    // Positions outside the table give no domain instead of reading past its ends.
    EXPECT_EQ(DomainOf(-1, std::nullopt), std::nullopt);
    EXPECT_EQ(DomainOf(46, std::nullopt), std::nullopt);
}

// ---- The problems of a whole case

// A 500 kg vertical ball screw that reads its screw by inertia, every used input usable.
SizingCase VerticalScrew() {
    // Fields not set here count too: the screw efficiency, deceleration ratio, resolution and
    // IDC_PPS_UNIT keep the defaults of a new form, 90, 100, 1000 and 100. Friction and external
    // force stay empty, which reads as an acceptable 0. A change to those defaults can break the
    // tests that build on this case.
    SizingCase form;
    form.motorModel = 3;
    form.mechanism = IndexOf(Mechanism::BallScrewVertical);
    form.mechMassMode = 0;
    form.loadWeight = "500";
    form.mechField3 = "10";
    form.mechField4 = "0.5";
    form.speed = "200";
    form.accel = "1000";
    form.distance = "300";
    return form;
}

TEST(InputProblems, NoneInAUsableCase) {
    EXPECT_EQ(InputProblems(VerticalScrew()), std::vector<InputProblem>{});
}

TEST(InputProblems, TheSignSlipAndTheZeroOfTheScrewEfficiency) {
    constexpr int efficiency = CaseFieldOf("IDC_MECH_FIELD7");
    // -90 and 0 are both readable numbers, so the fault is the range. The form is built anew for
    // each, so one text leaves nothing behind for the next.
    for (const char* text : {"-90", "0"}) {
        SizingCase form = VerticalScrew();
        form.mechField7 = text;
        EXPECT_EQ(InputProblems(form),
                  (std::vector<InputProblem>{{efficiency, OutOfDomain, Percentage}}))
            << text;
    }
}

TEST(InputProblems, ListsEveryUsedFieldInCaseFieldOrder) {
    SizingCase form = VerticalScrew();
    // The edits run in a different order from the table, so the expected list shows that the
    // result follows the fields and doesn't stop at the first problem.
    form.distance = "12abc";
    form.loadWeight = "1,5e2";
    form.mechField3 = "";
    form.resolution = "1000.5";
    EXPECT_EQ(InputProblems(form), (std::vector<InputProblem>{
                                       {CaseFieldOf("IDC_LOAD_WEIGHT"), NotANumber, AtLeastZero},
                                       {CaseFieldOf("IDC_MECH_FIELD3"), Empty, AboveZero},
                                       {CaseFieldOf("IDC_DISTANCE"), NotANumber, AboveZero},
                                       {CaseFieldOf("IDC_RESOLUTION"), OutOfDomain, PositiveWhole},
                                   }));
}

TEST(InputProblems, AHiddenFieldIsReportedOnlyWhenAskedFor) {
    constexpr int diameter = CaseFieldOf("IDC_MECH_FIELD5");
    SizingCase form = VerticalScrew();
    form.mechField5 = "";  // a screw given by inertia has no use for its diameter
    EXPECT_EQ(InputProblems(form), std::vector<InputProblem>{});
    // InputProblemOf judges the field it is given without asking whether the case reads it, so the
    // empty diameter counts here although the list leaves it out.
    EXPECT_EQ(InputProblemOf(form, Mechanism::BallScrewVertical, diameter),
              (InputProblem{diameter, Empty, AboveZero}));
    form.mechMassMode = 1;
    EXPECT_EQ(InputProblems(form), (std::vector<InputProblem>{{diameter, Empty, AboveZero}}));
}

TEST(InputProblems, TheCalculatedMechanismDecides) {
    // The case's own list says rotary table; the formulas given are the screw's.
    SizingCase form = VerticalScrew();
    // A rotary table doesn't read the efficiency in field 7, so the 0 goes unreported until the
    // second call passes the screw's mechanism in place of the form's.
    form.mechanism = IndexOf(Mechanism::RotaryTable);
    form.mechField7 = "0";
    EXPECT_EQ(InputProblems(form), std::vector<InputProblem>{});
    EXPECT_EQ(InputProblems(form, Mechanism::BallScrewVertical).size(), 1u);
}

TEST(InputProblems, SelectionFieldsHaveNone) {
    SizingCase form = VerticalScrew();
    // Even at 99 the model isn't judged here: there is no domain for a selection and so no fault
    // to report.
    form.motorModel = 99;
    EXPECT_EQ(InputProblemOf(form, Mechanism::BallScrewVertical, CaseFieldOf("IDC_MOTOR_MODEL")),
              std::nullopt);
}

}  // namespace
}  // namespace torvex
