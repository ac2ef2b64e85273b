// What the motor, reducer, mechanism and mass-mode choices show, hide, relabel and refill.
#include <gtest/gtest.h>

#include <vector>

#include "res/ControlIds.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;
using namespace Qt::StringLiterals;

// The tables below hold expected texts as plain char literals; this turns them into the QString
// that Shown and Items are compared with, decoding them as UTF-8 because most are Japanese.
QString U(const char* text) {
    return QString::fromUtf8(text);
}

// A fresh form with a motor chosen.
struct Form {
    // Declared before the user, which is initialised from it: members are built in this order and
    // destroyed in reverse, so the state outlives the dialog's user.
    ProgramState state;
    FormUser user{state};
    // Runs once both members exist. The tests below choose reducers and mechanisms from this point
    // on, with item 0 of the motor list already selected.
    Form() { user.Choose(IDC_MOTOR_MODEL, 0); }
};

TEST(FormMotor, ChoosingAMotorEnablesTheReducerAndMechanismLists) {
    Form form;
    EXPECT_TRUE(form.user.Enabled(IDC_RED1_TYPE));
    EXPECT_TRUE(form.user.Enabled(IDC_MECHANISM));
    // Compares the whole mask, so a choice of motor that marked some other input ready as well
    // would fail here.
    EXPECT_EQ(form.state.inputReadyMask, INPUT_READY_INITIAL | ReadyBit::Motor);
    EXPECT_EQ(form.user.dialog->Text(IDC_MOTOR_MODEL), u"KX10-S1");
}

// ---- Reducers ---------------------------------------------------------------------------------

struct ReducerCase {
    const char* name;
    // The index chosen in the reducer's type list: 0 is no reducer, 1 a gear, 2 a pulley.
    int kind;
    // The index chosen in the mass mode list: 0 takes inertias in kgcm^2, 1 takes weights in kg.
    int massMode;
    std::vector<int> shown;
    std::vector<int> hidden;
    // The caption of the two ratio fields; empty when there is no reducer.
    const char* ratioLabel;
    const char* massUnit;
};

// Expected for a gear given by weight and for no other combination in the table.
const std::vector<int> kRed1PcdRow{IDC_RED1_PCD_LABEL, IDC_RED1_IN_PCD, IDC_RED1_OUT_PCD,
                                   IDC_RED1_PCD_UNIT};
// Expected for a pulley in either mass mode, since a gear has no belt.
const std::vector<int> kRed1BeltRow{IDC_RED1_BELT_WEIGHT_LABEL, IDC_RED1_BELT_WEIGHT,
                                    IDC_RED1_BELT_WEIGHT_UNIT};

// Concatenates the lists in order and keeps duplicates. It runs while the tables below are being
// initialised, which happens in order of definition within the file. A list used in a table must
// therefore be defined above it: one defined further down would still be empty, and its checks
// would vanish without a failure.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Reducer 2's group and type list belong here because they appear as soon as reducer 1 is a gear
// or a pulley, and go when it is set to none.
const std::vector<int> kRed1Common{IDC_RED1_IN_HEAD,     IDC_RED1_OUT_HEAD,
                                   IDC_RED1_RATIO_LABEL, IDC_RED1_IN,
                                   IDC_RED1_OUT,         IDC_RED1_MASS_MODE,
                                   IDC_RED1_IN_MASS,     IDC_RED1_OUT_MASS,
                                   IDC_RED1_MASS_UNIT,   IDC_RED1_EFFICIENCY_LABEL,
                                   IDC_RED1_EFFICIENCY,  IDC_RED1_EFFICIENCY_UNIT,
                                   IDC_RED2_GROUP,       IDC_RED2_TYPE};

// Shown and hidden together name the same 23 controls in every row, so a new control has to be
// added to one side of each. For "gear, weight" that is 14 common, 4 pitch circle and 1 colon
// shown, against 3 belt and 1 ratio unit hidden. The colon goes with gears and the ratio unit with
// pulleys; without a reducer both are hidden.
const ReducerCase kReducerCases[] = {
    {"gear, inertia", 1, 0, Join({kRed1Common, {IDC_RED1_RATIO_COLON}}),
     Join({kRed1PcdRow, kRed1BeltRow, {IDC_RED1_RATIO_UNIT}}), "減速比", "kgcm^2"},
    {"gear, weight", 1, 1, Join({kRed1Common, kRed1PcdRow, {IDC_RED1_RATIO_COLON}}),
     Join({kRed1BeltRow, {IDC_RED1_RATIO_UNIT}}), "減速比", "kg"},
    {"pulley, inertia", 2, 0, Join({kRed1Common, kRed1BeltRow, {IDC_RED1_RATIO_UNIT}}),
     Join({kRed1PcdRow, {IDC_RED1_RATIO_COLON}}), "プーリ直径", "kgcm^2"},
    {"pulley, weight", 2, 1, Join({kRed1Common, kRed1BeltRow, {IDC_RED1_RATIO_UNIT}}),
     Join({kRed1PcdRow, {IDC_RED1_RATIO_COLON}}), "プーリ直径", "kg"},
    {"none, weight",
     0,
     1,
     {},
     Join({kRed1Common, kRed1PcdRow, kRed1BeltRow, {IDC_RED1_RATIO_UNIT, IDC_RED1_RATIO_COLON}}),
     "",
     "kg"},
};

TEST(FormReducer, KindAndMassModeShowExactlyTheirRows) {
    for (const ReducerCase& row : kReducerCases) {
        // A new form for each row, so that nothing chosen for the row before can carry over.
        Form form;
        // The mode is chosen before the kind, so the kind has to lay out its rows by a mode that
        // is already set. The next test covers the other order.
        form.user.Choose(IDC_RED1_MASS_MODE, row.massMode);
        form.user.Choose(IDC_RED1_TYPE, row.kind);
        for (int id : row.shown)
            EXPECT_TRUE(form.user.Visible(id)) << row.name << " " << id;
        for (int id : row.hidden)
            EXPECT_FALSE(form.user.Visible(id)) << row.name << " " << id;
        // Both texts are checked for the row without a reducer too, where their controls are
        // hidden: the caption is then empty while the unit still follows the mass mode.
        EXPECT_EQ(form.user.Shown(IDC_RED1_RATIO_LABEL), U(row.ratioLabel)) << row.name;
        EXPECT_EQ(form.user.Shown(IDC_RED1_MASS_UNIT), U(row.massUnit)) << row.name;
    }
}

TEST(FormReducer, MassModeSwitchRelabelsAndShowsThePitchCircleRowForGearsOnly) {
    Form form;
    form.user.Choose(IDC_RED1_TYPE, 1);
    form.user.Choose(IDC_RED1_MASS_MODE, 1);
    EXPECT_EQ(form.user.Shown(IDC_RED1_MASS_UNIT), u"kg");
    EXPECT_TRUE(form.user.Visible(IDC_RED1_IN_PCD));
    form.user.Choose(IDC_RED1_MASS_MODE, 0);
    EXPECT_EQ(form.user.Shown(IDC_RED1_MASS_UNIT), u"kgcm^2");
    EXPECT_FALSE(form.user.Visible(IDC_RED1_IN_PCD));
    // Weight mode alone does not bring the pitch circle row; with a pulley it stays hidden.
    form.user.Choose(IDC_RED1_TYPE, 2);
    form.user.Choose(IDC_RED1_MASS_MODE, 1);
    EXPECT_FALSE(form.user.Visible(IDC_RED1_IN_PCD));
}

TEST(FormReducer, NoReducer1HidesAndResetsReducer2) {
    Form form;
    form.user.Choose(IDC_RED1_TYPE, 1);
    form.user.Choose(IDC_RED2_TYPE, 1);
    EXPECT_TRUE(form.user.Visible(IDC_RED2_IN));
    form.user.Choose(IDC_RED1_TYPE, 0);
    EXPECT_FALSE(form.user.Visible(IDC_RED2_TYPE));
    EXPECT_FALSE(form.user.Visible(IDC_RED2_GROUP));
    EXPECT_FALSE(form.user.Visible(IDC_RED2_IN));
    // Read while the list is hidden: the selection itself has to go back to 0, not just the
    // control disappear.
    EXPECT_EQ(form.user.dialog->Selection(IDC_RED2_TYPE), 0);
    form.user.Choose(IDC_RED1_TYPE, 1);
    EXPECT_TRUE(form.user.Visible(IDC_RED2_TYPE));
    // Bringing reducer 1 back does not restore the gear chosen earlier for reducer 2. Its list
    // returns at "none", so its fields stay hidden.
    EXPECT_EQ(form.user.Shown(IDC_RED2_TYPE), u"無");
    EXPECT_FALSE(form.user.Visible(IDC_RED2_IN));
}

TEST(FormReducer, HiddenReducerKeepsItsTexts) {
    Form form;
    form.user.Choose(IDC_RED1_TYPE, 1);
    form.user.Type(IDC_RED1_IN, u"3"_s);
    form.user.Choose(IDC_RED1_TYPE, 0);
    form.user.Choose(IDC_RED1_TYPE, 2);
    // Gear and pulley share the same input fields, so the 3 typed for the gear shows again under
    // the pulley.
    EXPECT_EQ(form.user.Shown(IDC_RED1_IN), u"3");
    // Nothing here types an efficiency; 90 is what the form itself puts in the field.
    EXPECT_EQ(form.user.Shown(IDC_RED1_EFFICIENCY), u"90");
}

// ---- Mechanisms -------------------------------------------------------------------------------

struct MechanismCase {
    // The index in the mechanism list: 0 and 1 are belts, 2 and 3 ball screws, 4 the rotary table.
    // Of these, 1 and 3 are the vertical ones.
    int mechanism;
    // Control id and the text expected in it. For a list such as the friction mode, this is the
    // item selected after the mechanism is chosen.
    std::vector<std::pair<int, const char*>> texts;
    std::vector<int> shown;
    std::vector<int> hidden;
    // The complete contents of the list in order, so an item left over from another mechanism
    // fails the comparison.
    std::vector<const char*> frictionItems;
    // Empty means that the contents are not checked, as for the rotary table, whose mass mode list
    // is hidden.
    std::vector<const char*> massItems;
};

const std::vector<int> kField5Row{IDC_MECH_FIELD5_LABEL, IDC_MECH_FIELD5, IDC_MECH_FIELD5_UNIT};
const std::vector<int> kField6Row{IDC_MECH_FIELD6_LABEL, IDC_MECH_FIELD6, IDC_MECH_FIELD6_UNIT};
const std::vector<int> kField7Row{IDC_MECH_FIELD7_LABEL, IDC_MECH_FIELD7, IDC_MECH_FIELD7_UNIT};
// There is no label id in this row: the items of the mode list name the quantity that field 4
// takes.
const std::vector<int> kMassRow{IDC_MECH_MASS_MODE, IDC_MECH_FIELD4, IDC_MECH_FIELD4_UNIT};
// Expected for mechanisms 1 and 3, where gravity acts along the move.
const std::vector<int> kVertical{IDC_DIRECTION_LABEL, IDC_DIRECTION, IDC_R_GRAVITY_TORQUE_LABEL,
                                 IDC_R_GRAVITY_TORQUE, IDC_R_GRAVITY_TORQUE_UNIT};
// Shown for belts as well as screws. The same controls carry the pulley's share there, and the
// label text tells the two apart.
const std::vector<int> kScrewResult{IDC_R_SCREW_PART_LABEL, IDC_R_PULLEY_SCREW_INERTIA,
                                    IDC_R_SCREW_PART_UNIT};
const std::vector<int> kBeltResult{IDC_R_BELT_PART_LABEL, IDC_R_BELT_INERTIA, IDC_R_BELT_PART_UNIT};
const std::vector<int> kAlways{IDC_MECH_PICTURE,
                               IDC_LOAD_WEIGHT,
                               IDC_FRICTION_MODE,
                               IDC_FRICTION,
                               IDC_MECH_FIELD3,
                               IDC_R_TABLE_INERTIA,
                               IDC_EXT_FORCE_LABEL,
                               IDC_EXT_FORCE,
                               IDC_MOTION_BASIS,
                               IDC_SPEED_LABEL,
                               IDC_SPEED,
                               IDC_SPEED_UNIT,
                               IDC_ACCEL_MODE,
                               IDC_ACCEL,
                               IDC_ACCEL_UNIT,
                               IDC_DECEL_RATIO,
                               IDC_DECEL_RATIO_UNIT,
                               IDC_DISTANCE_LABEL,
                               IDC_DISTANCE,
                               IDC_DISTANCE_UNIT,
                               IDC_EXT_FORCE_UNIT,
                               IDC_DECEL_RATIO_LABEL};

// Shared by the horizontal and the vertical belt. The label of field 6 is checked although its row
// is hidden in the first mass mode, because relabelling does not wait for a row to be shown.
const std::vector<std::pair<int, const char*>> kBeltTexts{
    {IDC_LOAD_WEIGHT_LABEL, "テーブル重量"},
    {IDC_FRICTION_UNIT, "N"},
    {IDC_MECH_FIELD3_LABEL, "ベルト重量"},
    {IDC_MECH_FIELD3_UNIT, "kg"},
    {IDC_MECH_FIELD4_UNIT, "kgcm^2"},
    {IDC_MECH_FIELD5_LABEL, "プーリ直径"},
    {IDC_MECH_FIELD6_LABEL, "プーリ長さ"},
    {IDC_EXT_FORCE_LABEL, "外力"},
    {IDC_EXT_FORCE_UNIT, "N"},
    {IDC_R_TABLE_INERTIA_LABEL, "テーブル分"},
    {IDC_R_SCREW_PART_LABEL, "プーリ分"},
    {IDC_APP_DISTANCE_UNIT, "mm"},
    {IDC_APP_SPEED_UNIT, "mm/s"},
    {IDC_FRICTION_MODE, "摩擦力"},
    {IDC_MECH_MASS_MODE, "プーリイナーシャ"},
};

// The generic fields change meaning with the mechanism: field 3 is a belt weight above and a screw
// pitch here. The labels of fields 5 and 6 are checked while hidden, and the 90 of field 7 is the
// content of the field, not a caption.
const std::vector<std::pair<int, const char*>> kScrewTexts{
    {IDC_LOAD_WEIGHT_LABEL, "テーブル重量"},
    {IDC_FRICTION_UNIT, "N"},
    {IDC_MECH_FIELD3_LABEL, "ボールネジピッチ"},
    {IDC_MECH_FIELD3_UNIT, "mm"},
    {IDC_MECH_FIELD4_UNIT, "kgcm^2"},
    {IDC_MECH_FIELD5_LABEL, "ボールネジ直径"},
    {IDC_MECH_FIELD6_LABEL, "ボールネジ長さ"},
    {IDC_EXT_FORCE_LABEL, "外力"},
    {IDC_EXT_FORCE_UNIT, "N"},
    {IDC_R_TABLE_INERTIA_LABEL, "テーブル分"},
    {IDC_R_SCREW_PART_LABEL, "ボールネジ分"},
    {IDC_APP_DISTANCE_UNIT, "mm"},
    {IDC_APP_SPEED_UNIT, "mm/s"},
    {IDC_MECH_FIELD7, "90"},
    {IDC_MECH_MASS_MODE, "ボールネジイナーシャ"},
};

// Each row places all eight control groups, from kAlways to kVertical, on exactly one of its two
// sides. The visibilities are those of the first mass mode, which is selected after a mechanism is
// chosen on a fresh form; other modes are checked further down.
const MechanismCase kMechanismCases[] = {
    {0,
     kBeltTexts,
     Join({kAlways, kMassRow, kField5Row, kScrewResult, kBeltResult}),
     Join({kField6Row, kField7Row, kVertical}),
     {"摩擦力", "摩擦係数"},
     {"プーリイナーシャ", "プーリ重量", "プーリ比重"}},
    {1,
     kBeltTexts,
     Join({kAlways, kMassRow, kField5Row, kScrewResult, kBeltResult, kVertical}),
     Join({kField6Row, kField7Row}),
     {"摩擦力", "摩擦係数"},
     {"プーリイナーシャ", "プーリ重量", "プーリ比重"}},
    {2,
     kScrewTexts,
     Join({kAlways, kMassRow, kField7Row, kScrewResult}),
     Join({kField5Row, kField6Row, kBeltResult, kVertical}),
     {"摩擦力", "摩擦係数"},
     {"ボールネジイナーシャ", "ボールネジ重量", "ボールネジ比重"}},
    {3,
     kScrewTexts,
     Join({kAlways, kMassRow, kField7Row, kScrewResult, kVertical}),
     Join({kField5Row, kField6Row, kBeltResult}),
     {"摩擦力", "摩擦係数"},
     {"ボールネジイナーシャ", "ボールネジ重量", "ボールネジ比重"}},
    {4,
     {{IDC_LOAD_WEIGHT_LABEL, "負荷重量"},
      {IDC_FRICTION_UNIT, "Nm"},
      {IDC_MECH_FIELD3_LABEL, "負荷イナーシャ"},
      {IDC_MECH_FIELD3_UNIT, "kgcm^2"},
      {IDC_EXT_FORCE_LABEL, "外力トルク"},
      {IDC_EXT_FORCE_UNIT, "Nm"},
      {IDC_R_TABLE_INERTIA_LABEL, "負荷分"},
      {IDC_APP_DISTANCE_UNIT, "degree"},
      {IDC_APP_SPEED_UNIT, "min-1"},
      {IDC_FRICTION_MODE, "摩擦トルク"}},
     kAlways,
     Join({kMassRow, kField5Row, kField6Row, kField7Row, kScrewResult, kBeltResult, kVertical}),
     {"摩擦トルク"},
     {}},
};

TEST(FormMechanism, EachMechanismShowsRelabelsAndRefillsItsColumn) {
    for (const MechanismCase& row : kMechanismCases) {
        Form form;
        form.user.Choose(IDC_MECHANISM, row.mechanism);
        const int m = row.mechanism;
        for (const auto& [id, text] : row.texts)
            EXPECT_EQ(form.user.Shown(id), U(text)) << "mechanism " << m << " control " << id;
        for (int id : row.shown)
            EXPECT_TRUE(form.user.Visible(id)) << "mechanism " << m << " " << id;
        for (int id : row.hidden)
            EXPECT_FALSE(form.user.Visible(id)) << "mechanism " << m << " " << id;
        QStringList friction;
        for (const char* item : row.frictionItems)
            friction << U(item);
        EXPECT_EQ(form.user.Items(IDC_FRICTION_MODE), friction) << m;
        if (!row.massItems.empty()) {
            QStringList mass;
            for (const char* item : row.massItems)
                mass << U(item);
            EXPECT_EQ(form.user.Items(IDC_MECH_MASS_MODE), mass) << m;
        }
        // The choice must reach the program state as well as the controls. The vertical flag is
        // kept there as a number: mechanism 3 gives 1.0 and mechanism 2 gives 0.0.
        EXPECT_EQ(IndexOf(form.state.currentMechanism), m);
        EXPECT_EQ(form.state.sizing.profile.verticalMechanism, (m == 1 || m == 3) ? 1.0 : 0.0);
    }
}

TEST(FormMechanism, RotaryHidesTheMassRowsWhateverModeThePreviousMechanismHad) {
    Form form;
    form.user.Choose(IDC_MECHANISM, 0);
    form.user.Choose(IDC_MECH_MASS_MODE, 2);
    // Makes sure that the mode really opened the field 6 row; otherwise finding it hidden after
    // the switch would prove nothing.
    EXPECT_TRUE(form.user.Visible(IDC_MECH_FIELD6));
    form.user.Choose(IDC_MECHANISM, 4);
    for (int id : Join({kMassRow, kField5Row, kField6Row, kField7Row}))
        EXPECT_FALSE(form.user.Visible(id)) << id;
}

struct MassModeCase {
    int mechanism;
    int mode;
    // Empty in mode 2, where field 4 takes a specific gravity, which has no unit.
    const char* field4Unit;
    bool field5;
    bool field6;
};

// Mechanism 0 stands for the belts and 3 for the screws. They differ in mode 0: a belt needs its
// pulley diameter even when the inertia is given, a screw does not. Weight adds the diameter for
// the screw, and specific gravity adds the length for both.
const MassModeCase kMassModeCases[] = {
    {0, 0, "kgcm^2", true, false},  {0, 1, "kg", true, false}, {0, 2, "", true, true},
    {3, 0, "kgcm^2", false, false}, {3, 1, "kg", true, false}, {3, 2, "", true, true},
};

TEST(FormMechanism, MassModeRefinesTheFieldRows) {
    for (const MassModeCase& row : kMassModeCases) {
        Form form;
        // The mechanism comes first because choosing it refills the mode list; the mode is an
        // index into the new items.
        form.user.Choose(IDC_MECHANISM, row.mechanism);
        form.user.Choose(IDC_MECH_MASS_MODE, row.mode);
        EXPECT_EQ(form.user.Shown(IDC_MECH_FIELD4_UNIT), U(row.field4Unit))
            << row.mechanism << row.mode;
        for (int id : kField5Row)
            EXPECT_EQ(form.user.Visible(id), row.field5) << row.mechanism << row.mode;
        for (int id : kField6Row)
            EXPECT_EQ(form.user.Visible(id), row.field6) << row.mechanism << row.mode;
    }
}

TEST(FormMechanism, FrictionUnitFollowsTheFrictionModeOnEveryLinearMechanism) {
    Form form;
    form.user.Choose(IDC_MECHANISM, 0);
    form.user.Choose(IDC_FRICTION_MODE, 1);
    EXPECT_EQ(form.user.Shown(IDC_FRICTION_UNIT), u"");
    // The belt was left on the friction coefficient, yet the screw starts with a friction force in
    // N: the mode chosen for one does not spread to the other.
    form.user.Choose(IDC_MECHANISM, 2);
    EXPECT_EQ(form.user.Shown(IDC_FRICTION_UNIT), u"N");
    form.user.Choose(IDC_FRICTION_MODE, 1);
    EXPECT_EQ(form.user.Shown(IDC_FRICTION_UNIT), u"");
    // Back on the belt, the list shows the coefficient chosen at the start, and the unit has to be
    // empty again to agree with it.
    form.user.Choose(IDC_MECHANISM, 0);
    EXPECT_EQ(form.user.Shown(IDC_FRICTION_MODE), u"摩擦係数");
    EXPECT_EQ(form.user.Shown(IDC_FRICTION_UNIT), u"");
    form.user.Choose(IDC_FRICTION_MODE, 0);
    EXPECT_EQ(form.user.Shown(IDC_FRICTION_UNIT), u"N");
}

TEST(FormMechanism, FieldTextsSurviveAChangeOfMechanism) {
    Form form;
    form.user.Choose(IDC_MECHANISM, 0);
    form.user.Type(IDC_MECH_FIELD3, u"0.25"_s);
    form.user.Choose(IDC_MECHANISM, 2);
    // The label has changed from belt weight to screw pitch, while the number typed under the old
    // label stays as it was, without conversion or clearing.
    EXPECT_EQ(form.user.Shown(IDC_MECH_FIELD3_LABEL), u"ボールネジピッチ");
    EXPECT_EQ(form.user.Shown(IDC_MECH_FIELD3), u"0.25");
}

}  // namespace
}  // namespace torvex::test
