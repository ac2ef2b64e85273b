// A case file opened in the window and in the case model, one after another: both hold the same
// inputs, list selections, mechanism and readiness afterwards, whatever case they held before.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "casefile/CaseRecord.h"
#include "form/ProgramState.h"
#include "model/CaseModel.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/engine/WorkedCase.h"
#include "tests/form/FormUser.h"
#include "tests/model/ModelFixture.h"

namespace torvex {
namespace {

using test::FormUser;

struct OpenedFile {
    const char* name;
    std::map<int, std::string> fields;
};

// Files that reach the lists' handlers: items beyond their lists, each mechanism and motion
// basis, the acceleration time, display units other than the first, complete and not.
const std::vector<OpenedFile> kFiles{
    {"speed_item_beyond_linear_list", {{21, "0"}, {34, "1"}}},
    {"time_item_beyond_its_list", {{21, "2"}, {35, "1"}, {37, "1"}}},
    {"rotary_accel_item_beyond_list", {{21, "4"}, {37, "1"}}},
    {"basis_beyond_list", {{21, "0"}, {31, "5"}, {34, "1"}}},
    {"rotary_motor_motion_in_pulses",
     {{0, "6"},
      {21, "4"},
      {22, "1"},
      {25, "2"},
      {31, "1"},
      {33, "7000"},
      {34, "1"},
      {36, "100"},
      {37, "1"},
      {39, "300"},
      {40, "1"},
      {46, "8191"},
      {47, "1"},
      {48, "1"}}},
    {"belt_with_gear_complete",
     {{0, "3"},
      {1, "1"},
      {2, "3"},
      {3, "1"},
      {21, "0"},
      {22, "2"},
      {27, "0.1"},
      {28, "30"},
      {33, "200"},
      {36, "500"},
      {39, "150"},
      {46, "8191"}}},
    {"vertical_screw_by_weight_radians",
     {{0, "2"},
      {21, "3"},
      {22, "4"},
      {24, "10"},
      {26, "1"},
      {27, "0.8"},
      {28, "16"},
      {33, "100"},
      {36, "2000"},
      {39, "50"},
      {46, "8191"},
      {49, "1"}}},
    {"no_mechanism", {{0, "1"}, {21, "-1"}, {46, "8191"}}},
};

class ModelOpensAsForm : public testing::Test {
  protected:
    ProgramState state;
    FormUser form{state};
    CaseModel model = test::NewModel();
};

TEST_F(ModelOpensAsForm, EveryFileLeavesTheSameCase) {
    // Each file in turn, then again backwards: every one opens over another case.
    std::vector<OpenedFile> files = kFiles;
    files.insert(files.end(), kFiles.rbegin(), kFiles.rend());
    for (const OpenedFile& file : files) {
        SCOPED_TRACE(file.name);
        const std::vector<std::string> fields = test::NewCaseFieldsWith(file.fields);
        ASSERT_TRUE(form.dialog->ReplayCase(fields).has_value());
        ASSERT_TRUE(model.OpenFields(fields).has_value());
        EXPECT_EQ(TorvexDlgTestAccess::CaptureCase(*form.dialog), model.Inputs());
        EXPECT_EQ(state.currentMechanism, model.ShownMechanism());
        EXPECT_EQ(state.inputReadyMask, model.ReadyMask());
        EXPECT_EQ(state.sizing.profile.verticalMechanism, model.Sizing().profile.verticalMechanism);
    }
}

}  // namespace
}  // namespace torvex
