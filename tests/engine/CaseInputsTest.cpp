// The one table of a case's inputs: its keys, the defaults of a new case, the readiness bits and
// the units, each checked against the copies the program held before the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/CaseInputs.h"

namespace torvex {
namespace {

// Joins the KeysOf lists in table order and keeps duplicates, which the uniqueness test below
// depends on. The result holds views, so the key characters must outlive it.
std::vector<std::string_view> AllKeys() {
    std::vector<std::string_view> keys;
    for (const CaseInput& input : kCaseInputs) {
        const std::vector<std::string_view> own = KeysOf(input);
        keys.insert(keys.end(), own.begin(), own.end());
    }
    return keys;
}

// Lower-case letters and digits in words joined by single hyphens, no hyphen at either end.
bool IsHyphenatedLowerCase(std::string_view key) {
    const auto word = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
    // The empty test comes first because front() and back() are undefined on an empty view. With
    // the ends and double hyphens ruled out here, the last step need only look at single
    // characters.
    if (key.empty() || key.front() == '-' || key.back() == '-' || key.find("--") != key.npos)
        return false;
    return std::all_of(key.begin(), key.end(), [&](char c) { return c == '-' || word(c); });
}

TEST(CaseInputKeys, AreUniqueLowerCaseWordsJoinedByHyphens) {
    // The predicate is tried on bad keys first; if it accepted everything, the checks on the real
    // keys would prove nothing.
    for (const char* wrong : {"", "-a", "a-", "a--b", "Speed", "a_b", "a b"})
        EXPECT_FALSE(IsHyphenatedLowerCase(wrong)) << wrong;
    std::set<std::string_view> seen;
    for (const std::string_view key : AllKeys()) {
        EXPECT_TRUE(IsHyphenatedLowerCase(key)) << key;
        // insert gives false in second when the key is already in the set, so a key met a second
        // time fails here.
        EXPECT_TRUE(seen.insert(key).second) << key << " names two inputs";
    }
    // An input without keys adds nothing to AllKeys, so the loop above would pass over it in
    // silence.
    for (const CaseInput& input : kCaseInputs)
        EXPECT_FALSE(KeysOf(input).empty()) << input.control << " has no key";
}

TEST(CaseInputKeys, FindTheirFieldAndNothingElse) {
    for (std::size_t field = 0; field < kCaseInputs.size(); ++field) {
        // Goes there and back: each key found at a position must lead FieldOfKey to that same
        // position, even where one field has several keys.
        for (const std::string_view key : KeysOf(kCaseInputs[field]))
            EXPECT_EQ(FieldOfKey(key), static_cast<int>(field)) << key;
    }
    // The match is exact: a control name, a capital, a trailing blank and an empty text all find
    // nothing.
    for (const char* stranger : {"", "IDC_SPEED", "Speed", "speed ", "red3-in", "-"})
        EXPECT_EQ(FieldOfKey(stranger), std::nullopt) << stranger;
}

// The keys torvex-calc's --map-x and --map-y took before the table keep their order at the head
// of the map's inputs; every other input the verdict depends on follows them.
TEST(CaseInputKeys, KeepTheVerdictMapsInputNamesAndOrder) {
    // The position in this list is the expected value: mapAxis counts from 1, so accel has 1 and
    // friction has 7.
    const std::vector<std::pair<const char*, const char*>> former{
        {"accel", "IDC_ACCEL"},
        {"load-weight", "IDC_LOAD_WEIGHT"},
        {"speed", "IDC_SPEED"},
        {"distance", "IDC_DISTANCE"},
        {"decel-ratio", "IDC_DECEL_RATIO"},
        {"ext-force", "IDC_EXT_FORCE"},
        {"friction", "IDC_FRICTION"}};
    for (const char* later : {"load-inertia", "screw-lead", "pulley-diameter", "red1-out",
                              "red1-in", "red1-efficiency", "red2-out", "screw-efficiency"}) {
        const std::optional<int> field = FieldOfKey(later);
        // ASSERT ends the test here, since the next line would dereference an empty optional.
        ASSERT_TRUE(field) << later;
        // With seven former names, these need a mapAxis of 8 or more; a 0 would fail as well.
        EXPECT_GT(kCaseInputs[static_cast<std::size_t>(*field)].mapAxis,
                  static_cast<int>(former.size()))
            << later;
    }
    for (std::size_t i = 0; i < former.size(); ++i) {
        const std::optional<int> field = FieldOfKey(former[i].first);
        ASSERT_TRUE(field) << former[i].first;
        const CaseInput& input = kCaseInputs[static_cast<std::size_t>(*field)];
        EXPECT_EQ(input.control, former[i].second);
        EXPECT_EQ(input.mapAxis, static_cast<int>(i) + 1) << former[i].first;
    }
}

// Which choices give a key to a field whose meaning follows a choice.
struct KeyCase {
    // Looked up with FieldOfKey, and also the source of the test's name.
    const char* key;
    const char* control;
    std::set<Mechanism> mechanisms;  // under which the mechanism's field has the key
    std::set<int> red1Kinds;         // under which reducer 1's field has it
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.key;
}

class CaseInputKeyChoices : public testing::TestWithParam<KeyCase> {};

// The loops of the test run over this list, so a mechanism left out of it goes unchecked for every
// key.
constexpr Mechanism kEveryMechanism[] = {Mechanism::BeltHorizontal, Mechanism::BeltVertical,
                                         Mechanism::BallScrewHorizontal,
                                         Mechanism::BallScrewVertical, Mechanism::RotaryTable};
const std::set<Mechanism> kAll(std::begin(kEveryMechanism), std::end(kEveryMechanism));
const std::set<Mechanism> kBelts{Mechanism::BeltHorizontal, Mechanism::BeltVertical};
const std::set<Mechanism> kScrews{Mechanism::BallScrewHorizontal, Mechanism::BallScrewVertical};
const std::set<Mechanism> kRotary{Mechanism::RotaryTable};
// Has to match the kinds the test loops over, 0 to 2; with one left out, a key that doesn't depend
// on the reducer would be expected to vanish for it.
const std::set<int> kAnyKind{0, 1, 2};
const std::set<int> kReducers{kReducerGear, kReducerPulley};

// Tries the field under 5 mechanisms times 3 reducer kinds. For screw-lead, two mechanisms and any
// kind make 6 combinations that must give the key, and the other 9 must give a different one.
TEST_P(CaseInputKeyChoices, NameTheFieldOnlyWhereTheChoiceGivesItThatMeaning) {
    const KeyCase& c = GetParam();
    const std::optional<int> field = FieldOfKey(c.key);
    ASSERT_TRUE(field);
    EXPECT_EQ(kCaseInputs[static_cast<std::size_t>(*field)].control, c.control);
    for (const Mechanism mechanism : kEveryMechanism) {
        for (int kind = 0; kind < 3; ++kind) {
            // A new form for each pair, so that red1Type is the one field that differs from the
            // defaults.
            SizingCase form;
            form.red1Type = kind;
            const bool named = c.mechanisms.contains(mechanism) && c.red1Kinds.contains(kind);
            // Comparing two truth values catches both errors: a key that is absent where it
            // belongs and one that turns up where it doesn't.
            EXPECT_EQ(MeaningOf(*field, form, mechanism).key == c.key, named)
                << "mechanism " << IndexOf(mechanism) << ", reducer kind " << kind;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CaseInputKeyChoices,
    testing::Values(KeyCase{"belt-weight", "IDC_MECH_FIELD3", kBelts, kAnyKind},
                    KeyCase{"screw-lead", "IDC_MECH_FIELD3", kScrews, kAnyKind},
                    KeyCase{"load-inertia", "IDC_MECH_FIELD3", kRotary, kAnyKind},
                    KeyCase{"pulley-mass-mode", "IDC_MECH_MASS_MODE", kBelts, kAnyKind},
                    KeyCase{"screw-mass", "IDC_MECH_FIELD4", kScrews, kAnyKind},
                    KeyCase{"pulley-diameter", "IDC_MECH_FIELD5", kBelts, kAnyKind},
                    KeyCase{"screw-length", "IDC_MECH_FIELD6", kScrews, kAnyKind},
                    KeyCase{"screw-efficiency", "IDC_MECH_FIELD7", kScrews, kAnyKind},
                    KeyCase{"friction", "IDC_FRICTION", kAll, kAnyKind},
                    KeyCase{"load-weight", "IDC_LOAD_WEIGHT", kAll, kAnyKind},
                    KeyCase{"red1-in", "IDC_RED1_IN", kAll, kReducers},
                    KeyCase{"red1-in-pcd", "IDC_RED1_IN_PCD", kAll, {kReducerGear}},
                    KeyCase{"red1-belt-weight", "IDC_RED1_BELT_WEIGHT", kAll, {kReducerPulley}},
                    KeyCase{"red1-efficiency", "IDC_RED1_EFFICIENCY", kAll, kReducers}),
    [](const testing::TestParamInfo<KeyCase>& info) {
        // GoogleTest names may hold only letters, digits and underscores, so red1-in becomes
        // red1_in.
        std::string name = info.param.key;
        std::ranges::replace(name, '-', '_');
        return name;
    });

// The texts and selections a new form held before the table gave them.
TEST(NewCase, HoldsTheDefaultsTheFormStartedWith) {
    // A text input not listed here is expected to start empty.
    const std::map<std::string_view, std::string_view> texts{
        {"IDC_RED1_EFFICIENCY", "90"}, {"IDC_RED2_EFFICIENCY", "90"}, {"IDC_MECH_FIELD7", "90"},
        {"IDC_DECEL_RATIO", "100"},    {"IDC_RESOLUTION", "1000"},    {"IDC_PPS_UNIT", "100"}};
    // These selections start at -1, nothing chosen; the remaining ones start at 0.
    const std::set<std::string_view> unselected{"IDC_MOTOR_MODEL",    "IDC_MECHANISM",
                                                "IDC_MECH_MASS_MODE", "IDC_SPEED_UNIT",
                                                "IDC_ACCEL_UNIT",     "IDC_DISTANCE_UNIT"};
    const SizingCase form;
    for (const CaseInput& input : kCaseInputs) {
        // text is a pointer to a member of SizingCase and is null for a selection, so it decides
        // which of the two members may be applied to the form. Applying a null one is undefined.
        if (input.text) {
            const auto text = texts.find(input.control);
            EXPECT_EQ(form.*input.text, text == texts.end() ? "" : text->second) << input.control;
        } else {
            EXPECT_EQ(form.*input.selection, unselected.contains(input.control) ? -1 : 0)
                << input.control;
        }
    }
}

// Each readiness bit and the input that decides it, as the form's handlers set them before.
TEST(ReadyBits, EachBelongsToTheInputThatDecidesIt) {
    // One row for each bit. The order doesn't matter, as the rows are looked up by control name
    // and their bits are combined with or.
    const std::vector<std::pair<unsigned, const char*>> former{
        {ReadyBit::Motor, "IDC_MOTOR_MODEL"},
        {ReadyBit::Mechanism, "IDC_MECHANISM"},
        {ReadyBit::MechField5, "IDC_MECH_FIELD5"},
        {ReadyBit::Speed, "IDC_SPEED"},
        {ReadyBit::Accel, "IDC_ACCEL"},
        {ReadyBit::DecelRatio, "IDC_DECEL_RATIO"},
        {ReadyBit::Distance, "IDC_DISTANCE"},
        {ReadyBit::Red1In, "IDC_RED1_IN"},
        {ReadyBit::Red1Out, "IDC_RED1_OUT"},
        {ReadyBit::Red2In, "IDC_RED2_IN"},
        {ReadyBit::Red2Out, "IDC_RED2_OUT"},
        {ReadyBit::Red1Efficiency, "IDC_RED1_EFFICIENCY"},
        {ReadyBit::Red2Efficiency, "IDC_RED2_EFFICIENCY"}};
    unsigned all = 0;
    for (const auto& [bit, control] : former) {
        const auto input = std::ranges::find(kCaseInputs, control, &CaseInput::control);
        // Guards the dereference of input below, as an unknown control gives end().
        ASSERT_NE(input, kCaseInputs.end());
        EXPECT_EQ(ReadyBitOf(*input), bit) << control;
        all |= bit;
    }
    // Closes the list in both directions: a bit in INPUT_READY_ALL without a row here, or a row
    // with a bit outside it, makes the two values differ.
    EXPECT_EQ(all, INPUT_READY_ALL);
    // Only a belt waits for its pulley diameter; no reducer, no reducer bit to wait for.
    const CaseInput& field5 = kCaseInputs[CaseFieldOf("IDC_MECH_FIELD5")];
    // The columns of meanings follow the choice that governs the field: the mechanism family for
    // this one, the reducer kind for IDC_RED1_IN below.
    EXPECT_EQ(field5.meanings[ColumnOf(MechanismFamily::Belt)].readyBit, ReadyBit::MechField5);
    EXPECT_EQ(field5.meanings[ColumnOf(MechanismFamily::BallScrew)].readyBit, 0u);
    EXPECT_EQ(field5.meanings[ColumnOf(MechanismFamily::Rotary)].readyBit, 0u);
    EXPECT_EQ(kCaseInputs[CaseFieldOf("IDC_RED1_IN")].meanings[kReducerNone].readyBit, 0u);
}

// The unit beside an input as the form shows it.
struct UnitCase {
    const char* name;
    const char* control;
    std::optional<Mechanism> mechanism;
    // A plain function pointer, so the lambdas in the table can't capture anything. It changes the
    // new form and units in place before the text is asked for.
    void (*arrange)(SizingCase&, DisplayUnits&);
    const char* unit;
};

void PrintTo(const UnitCase& c, std::ostream* os) {
    *os << c.name;
}

class InputUnits : public testing::TestWithParam<UnitCase> {};

// Starts from the defaults, lets the case change what it names, and then asks for the unit by the
// control's position in kCaseInputs. The mechanism is passed beside the form, whose own mechanism
// field is left alone.
TEST_P(InputUnits, AreThoseTheFormShows) {
    const UnitCase& c = GetParam();
    SizingCase form;
    DisplayUnits units;
    c.arrange(form, units);
    const auto input =
        std::ranges::find(kCaseInputs, std::string_view(c.control), &CaseInput::control);
    ASSERT_NE(input, kCaseInputs.end());
    EXPECT_EQ(
        InputUnitText(form, c.mechanism, units, static_cast<int>(input - kCaseInputs.begin())),
        c.unit);
}

void AsItIs(SizingCase&, DisplayUnits&) {}

INSTANTIATE_TEST_SUITE_P(
    Units, InputUnits,
    testing::Values(
        UnitCase{"BeltWeight", "IDC_MECH_FIELD3", Mechanism::BeltVertical, AsItIs, "kg"},
        UnitCase{"ScrewLead", "IDC_MECH_FIELD3", Mechanism::BallScrewHorizontal, AsItIs, "mm"},
        UnitCase{"LoadInertia", "IDC_MECH_FIELD3", Mechanism::RotaryTable, AsItIs, "kgcm^2"},
        UnitCase{"FrictionForce", "IDC_FRICTION", Mechanism::BeltHorizontal, AsItIs, "N"},
        UnitCase{"FrictionCoefficient", "IDC_FRICTION", Mechanism::BallScrewVertical,
                 [](SizingCase& f, DisplayUnits&) { f.frictionMode = 1; }, ""},
        // The form shows N only for the force item; no item chosen shows none.
        UnitCase{"FrictionWithoutMode", "IDC_FRICTION", Mechanism::BeltHorizontal,
                 [](SizingCase& f, DisplayUnits&) { f.frictionMode = -1; }, ""},
        UnitCase{"FrictionTorque", "IDC_FRICTION", Mechanism::RotaryTable,
                 [](SizingCase&, DisplayUnits& u) { u.torque = kTorqueKgfcm; }, "kgfcm"},
        UnitCase{"ExternalForce", "IDC_EXT_FORCE", Mechanism::BallScrewHorizontal, AsItIs, "N"},
        UnitCase{"ExternalTorque", "IDC_EXT_FORCE", Mechanism::RotaryTable, AsItIs, "Nm"},
        UnitCase{"PulleyWeight", "IDC_MECH_FIELD4", Mechanism::BeltHorizontal,
                 [](SizingCase& f, DisplayUnits&) { f.mechMassMode = 1; }, "kg"},
        UnitCase{"ScrewSpecificGravity", "IDC_MECH_FIELD4", Mechanism::BallScrewVertical,
                 [](SizingCase& f, DisplayUnits&) { f.mechMassMode = 2; }, ""},
        UnitCase{"ScrewInertiaWithoutMode", "IDC_MECH_FIELD4", Mechanism::BallScrewVertical, AsItIs,
                 "kgcm^2"},
        UnitCase{"ReducerMassByWeight", "IDC_RED2_OUT_MASS", Mechanism::BeltHorizontal,
                 [](SizingCase& f, DisplayUnits&) {
                     // A first reducer stands in front of the second, without which the formulas
                     // pass the second over.
                     f.red1Type = kReducerGear;
                     f.red2Type = kReducerPulley;
                     f.red2MassMode = 1;
                 },
                 "kg"},
        UnitCase{"PulleyDiameters", "IDC_RED1_IN", Mechanism::BeltHorizontal,
                 [](SizingCase& f, DisplayUnits&) { f.red1Type = kReducerPulley; }, "mm"},
        UnitCase{"GearRatio", "IDC_RED1_IN", Mechanism::BeltHorizontal,
                 [](SizingCase& f, DisplayUnits&) { f.red1Type = kReducerGear; }, ""},
        UnitCase{"ApplicationSpeed", "IDC_SPEED", Mechanism::BeltHorizontal,
                 [](SizingCase& f, DisplayUnits&) { f.speedUnit = 0; }, "mm/s"},
        UnitCase{"MotorSpeedInRpm", "IDC_SPEED", Mechanism::BeltHorizontal,
                 [](SizingCase& f, DisplayUnits& u) {
                     // speedUnit 0 gave mm/s in the row above. With motionBasis 1 the unit comes
                     // from DisplayUnits instead, so the leftover selection must not show.
                     f.motionBasis = 1;
                     f.speedUnit = 0;
                     u.speed = kSpeedRpm;
                 },
                 "rpm"},
        UnitCase{"AccelerationTime", "IDC_ACCEL", Mechanism::BallScrewVertical,
                 [](SizingCase& f, DisplayUnits&) {
                     // Both settings are needed: accelMode makes the value a time, and the unit
                     // selection of a new form is -1, nothing chosen.
                     f.accelMode = 1;
                     f.accelUnit = 0;
                 },
                 "sec"},
        UnitCase{"NoUnitChosen", "IDC_DISTANCE", Mechanism::BeltHorizontal, AsItIs, ""},
        UnitCase{"DecelerationRatio", "IDC_DECEL_RATIO", std::nullopt, AsItIs, "%"},
        UnitCase{"Resolution", "IDC_RESOLUTION", std::nullopt, AsItIs, "ppr"},
        UnitCase{"ASelection", "IDC_MECHANISM", std::nullopt, AsItIs, ""}),
    [](const testing::TestParamInfo<UnitCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex
