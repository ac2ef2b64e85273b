// What the windows beside the dialog rely on: the inputs a Calculate reads, inputs entered as a
// user would enter them, and a signal after every change of the form.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "engine/Calculate.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex::test {
namespace {

using namespace res;

void EnterBaseCase(FormUser& user) {
    ChooseMechanism(user, kBeltHorizontal);
    for (const TypedText& field : kWorkedBaseCaseTexts)
        user.Type(field.id, QString::fromUtf8(field.text));
}

TEST(FormEnteredInputs, CurrentInputsAreWhatTheFormHolds) {
    ProgramState state;
    FormUser user(state);
    EnterBaseCase(user);
    const CalculationInputs inputs = user.dialog->CurrentInputs();
    EXPECT_EQ(inputs.form, TorvexDlgTestAccess::CaptureCase(*user.dialog));
    EXPECT_EQ(inputs.form.speed, "100");
    EXPECT_EQ(inputs.currentMechanism, Mechanism::BeltHorizontal);
}

TEST(FormEnteredInputs, AnotherMotorAndValueAreEnteredAndCalculated) {
    ProgramState state;
    FormUser user(state);
    EnterBaseCase(user);
    user.Click(IDC_CALCULATE);
    QSignalSpy changed(user.dialog.get(), &CTorvexDlg::FormChanged);

    SizingCase wanted = user.dialog->CurrentInputs().form;
    wanted.motorModel = 3;
    wanted.loadWeight = "2.5";
    user.dialog->EnterInputs(wanted);

    EXPECT_EQ(user.Selected(IDC_MOTOR_MODEL), 3);
    EXPECT_EQ(user.Shown(IDC_LOAD_WEIGHT), QStringLiteral("2.5"));
    EXPECT_GE(changed.count(), 3);  // the list, the edit and Calculate
    // The results shown are those of one Calculate of the entered case.
    ProgramState fresh;
    FormUser typed(fresh);
    EnterBaseCase(typed);
    typed.Choose(IDC_MOTOR_MODEL, 3);
    typed.Type(IDC_LOAD_WEIGHT, QStringLiteral("2.5"));
    typed.Click(IDC_CALCULATE);
    for (const int id : {IDC_VERDICT_TEXT, IDC_R_LOAD_FACTOR})
        EXPECT_EQ(user.Shown(id), typed.Shown(id)) << id;
}

}  // namespace
}  // namespace torvex::test
