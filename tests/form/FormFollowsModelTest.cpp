// The dialog as a view of its case model: what the windows beside it read is what it shows, and
// a change the model takes from elsewhere shows as the same change typed into the dialog.
#include <gtest/gtest.h>

#include "engine/CaseInputs.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;

TEST(FormFollowsModel, CurrentInputsAreWhatTheFormHolds) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    const CalculationInputs inputs = user.dialog->CurrentInputs();
    EXPECT_EQ(inputs.form, TorvexDlgTestAccess::CaptureCase(*user.dialog));
    EXPECT_EQ(inputs.form.speed, "100");
    EXPECT_EQ(inputs.currentMechanism, Mechanism::BeltHorizontal);
}

TEST(FormFollowsModel, AChangeMadeInTheModelShowsAsTheSameChangeTyped) {
    ProgramState state;
    FormUser user(state);
    EnterWorkedBaseCase(user);
    user.Click(IDC_CALCULATE);

    CaseModel& model = user.dialog->Model();
    model.Together([&] {
        ASSERT_TRUE(model.Choose(KeyOfField(CaseFieldOf("IDC_MOTOR_MODEL")), 3).has_value());
        ASSERT_TRUE(model.Type(KeyOfField(CaseFieldOf("IDC_LOAD_WEIGHT")), "2.5").has_value());
        model.Calculate();
    });

    ProgramState fresh;
    FormUser typed(fresh);
    EnterWorkedBaseCase(typed);
    typed.Choose(IDC_MOTOR_MODEL, 3);
    typed.Type(IDC_LOAD_WEIGHT, QStringLiteral("2.5"));
    typed.Click(IDC_CALCULATE);
    EXPECT_EQ(user.Selected(IDC_MOTOR_MODEL), 3);
    EXPECT_EQ(user.Shown(IDC_LOAD_WEIGHT), QStringLiteral("2.5"));
    for (const int id : {IDC_MOTOR_MODEL, IDC_VERDICT_TEXT, IDC_VERDICT_MARK, IDC_R_LOAD_FACTOR,
                         IDC_R_TOTAL_TORQUE, IDC_PARAM_P})
        EXPECT_EQ(user.Shown(id), typed.Shown(id)) << id;
    EXPECT_EQ(user.Enabled(IDC_UPDATE), typed.Enabled(IDC_UPDATE));
}

}  // namespace
}  // namespace torvex::test
