#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "casefile/CaseFileLayout.h"
#include "res/CaseFieldLabels.h"
#include "tests/BuiltEnglish.h"

namespace torvex::res {
namespace {

const res::ResourceSet& English() {
    return test::BuiltEnglish();
}

bool HasJapanese(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0xE3) {
            return true;
        }
    }
    return false;
}

// Every field of a case file has a label in each language, taken from that language's texts.
TEST(CaseFieldLabel, EveryFieldHasOneInEachLanguage) {
    for (int field = 0; field < static_cast<int>(kCaseFileFields); ++field) {
        SCOPED_TRACE(std::string(CaseFieldName(field)));
        const std::string_view japanese = CaseFieldLabel(JapaneseResources(), field);
        const std::string_view english = CaseFieldLabel(English(), field);
        EXPECT_TRUE(HasJapanese(japanese)) << japanese;
        EXPECT_FALSE(english.empty());
        EXPECT_FALSE(HasJapanese(english)) << english;
        EXPECT_EQ(english.find("IDC_"), std::string_view::npos) << english;
    }
}

struct LabelCase {
    const char* name;
    int field;
    const char* japanese;
    const char* english;
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseFieldLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(CaseFieldLabels, AreTheTextsTheUserSees) {
    EXPECT_EQ(CaseFieldLabel(JapaneseResources(), GetParam().field), GetParam().japanese);
    EXPECT_EQ(CaseFieldLabel(English(), GetParam().field), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(Fields, CaseFieldLabels,
                         ::testing::Values(LabelCase{"Distance", 39, "移動距離", "Distance"},
                                           LabelCase{"MotorModel", 0, "モータ選択", "Motor"},
                                           LabelCase{"Reducer1Type", 1, "減速機 1", "Reducer 1"},
                                           LabelCase{"Reducer2Type", 11, "減速機 2", "Reducer 2"},
                                           LabelCase{"Resolution", 42, "分解能", "Res."},
                                           LabelCase{"SpeedUnit", 47, "回転速度", "Speed"},
                                           LabelCase{"BeforeTheFirst", -1, "", ""},
                                           LabelCase{"AfterTheLast", 50, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex::res
