/*
 * Takes a CaseRecord along the whole path of a case file, through CaptureCaseTexts,
 * EncodeCaseFile, DecodeCaseFile and ApplyCaseFields, and compares what opens with what was saved.
 * Applying starts from a current record and overwrites what the file holds, so a file that ends
 * early leaves the other values as they were, while a unit out of range refuses the whole file.
 * Some tests call ApplyCaseField directly to check the effect of one stored text.
 */
#include "casefile/CaseRecord.h"
#include "engine/CaseInputs.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "casefile/Utf.h"
#include "tests/ParamText.h"
#include "tests/engine/WorkedCase.h"

namespace torvex {
namespace {

// Walks kCaseInputs, where an entry points at either a selection or a text of the form; a null
// selection means the text pointer is the one to follow. An input added to that table is compared
// here without further change.
bool SameInputs(const SizingCase& a, const SizingCase& b) {
    for (const CaseInput& field : kCaseInputs) {
        if (field.selection != nullptr ? a.*field.selection != b.*field.selection
                                       : a.*field.text != b.*field.text) {
            return false;
        }
    }
    return true;
}

bool SameUnits(const DisplayUnits& a, const DisplayUnits& b) {
    return a.speed == b.speed && a.torque == b.torque && a.angle == b.angle &&
           a.previousSpeed == b.previousSpeed && a.previousTorque == b.previousTorque &&
           a.previousAngle == b.previousAngle;
}

// Goes through real image bytes, so the tests apply what a file would hold. EXPECT is used because
// ASSERT returns without a value and cannot stand in a function that returns one.
std::vector<std::string> FieldsOfImage(const CaseRecord& record) {
    const auto image = EncodeCaseFile(CaptureCaseTexts(record));
    EXPECT_TRUE(image.has_value()) << image.error().message;
    const auto fields = DecodeCaseFile(*image);
    EXPECT_TRUE(fields.has_value());
    return *fields;
}

CaseRecord BeltCase() {
    CaseRecord record;
    record.form = testing_cases::WorkedBaseCase();
    record.inputReadyMask = INPUT_READY_ALL;
    return record;
}

CaseRecord RotaryInOtherUnits() {
    CaseRecord record = BeltCase();
    record.form.mechanism = 4;
    record.form.red1Type = 1;
    record.form.red1In = "1";
    record.form.red1Out = "10";
    record.form.speed = "6.283";
    record.form.friction = "10.2";
    // Current and previous units are set alike because the file stores one unit for each quantity
    // and opening sets both from it. A record in which they differ would not come back equal.
    record.units = {kSpeedRadS, kTorqueKgfcm, kAngleRad, kSpeedRadS, kTorqueKgfcm, kAngleRad};
    return record;
}

CaseRecord OddTexts() {
    CaseRecord record;  // nothing selected, hidden texts kept, texts typed as they are
    record.form.speed = " 12abc";
    record.form.distance = "-0";
    record.form.red2Efficiency = "";
    record.form.accel = "1e3";
    record.form.mechField7 = std::string(19, '9');
    record.inputReadyMask = 0;
    return record;
}

struct RoundTripCase {
    const char* name;
    CaseRecord (*make)();
};

void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << c.name;
}

class CaseRecordRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(CaseRecordRoundTrip, WhatIsSavedOpensUnchanged) {
    const CaseRecord saved = GetParam().make();
    // The record opened into is given a speed, a mechanism and mixed units beforehand, so a value
    // that is not restored shows up instead of agreeing by chance.
    CaseRecord other;
    other.form.speed = "999";
    other.form.mechanism = 3;
    other.units = {kSpeedRpm, kTorqueNm, kAngleDegree, kSpeedMin, kTorqueKgfcm, kAngleRad};
    const auto opened = ApplyCaseFields(FieldsOfImage(saved), other);
    ASSERT_TRUE(opened.has_value()) << opened.error().message;
    EXPECT_TRUE(SameInputs(opened->form, saved.form));
    EXPECT_EQ(opened->inputReadyMask, saved.inputReadyMask);
    EXPECT_TRUE(SameUnits(opened->units, saved.units));
}

INSTANTIATE_TEST_SUITE_P(Cases, CaseRecordRoundTrip,
                         testing::Values(RoundTripCase{"belt", BeltCase},
                                         RoundTripCase{"rotary_rad_kgfcm", RotaryInOtherUnits},
                                         RoundTripCase{"odd_texts", OddTexts}),
                         [](const auto& info) { return std::string(info.param.name); });

// Empty and hidden controls are stored too. Fields are told apart by position alone, so leaving
// one out would shift those after it.
TEST(CaseRecordCapture, ANewFormIsStoredWithItsDefaults) {
    const CaseTexts texts = CaptureCaseTexts(CaseRecord{});
    EXPECT_EQ(texts[0], u"-1");   // no motor
    EXPECT_EQ(texts[1], u"0");    // reducer 1 "無"
    EXPECT_EQ(texts[2], u"");     // empty ratio edit
    EXPECT_EQ(texts[10], u"90");  // default efficiency, stored though hidden
    EXPECT_EQ(texts[21], u"-1");  // no mechanism
    EXPECT_EQ(texts[38], u"100");
    EXPECT_EQ(texts[42], u"1000");
    EXPECT_EQ(texts[43], u"100");
    EXPECT_EQ(texts[46], u"8096");
    EXPECT_EQ(texts[47], u"0");
    EXPECT_EQ(texts[49], u"0");
}

TEST(CaseRecordCapture, SavingTwiceGivesIdenticalImages) {
    const auto first = EncodeCaseFile(CaptureCaseTexts(RotaryInOtherUnits()));
    const auto second = EncodeCaseFile(CaptureCaseTexts(RotaryInOtherUnits()));
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(*first, *second);
}

// Opened over the worked case and not over a new form, whose motor is -1 already, so that the -1
// has to come from the file.
TEST(CaseRecordApply, UnselectedListsComeBackUnselected) {
    CaseRecord record = BeltCase();
    record.form.motorModel = -1;
    record.form.speedUnit = -1;
    const auto opened = ApplyCaseFields(FieldsOfImage(record), BeltCase());
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->form.motorModel, -1);
    EXPECT_EQ(opened->form.speedUnit, -1);
}

TEST(CaseRecordApply, AFileEndingEarlySetsOnlyTheFieldsItHolds) {
    std::vector<std::string> fields = FieldsOfImage(RotaryInOtherUnits());
    // Fields 0 to 29 remain. Speed is field 33, and the mask and the units also come later, so
    // "55", 1234 and the default units of `current` must survive.
    fields.resize(30);  // up to IDC_MECH_FIELD6
    CaseRecord current = BeltCase();
    current.form.speed = "55";
    current.inputReadyMask = 1234;
    const auto opened = ApplyCaseFields(fields, current);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->form.mechanism, 4);
    EXPECT_EQ(opened->form.red1Out, "10");
    EXPECT_EQ(opened->form.friction, "10.2");
    EXPECT_EQ(opened->form.speed, "55");
    EXPECT_EQ(opened->inputReadyMask, 1234u);
    EXPECT_TRUE(SameUnits(opened->units, DisplayUnits{}));
}

// The mask replaces the old one and is not worked out from the inputs, which are untouched here.
// Merging the bits would show, since 8191 | 12 is 8191 and not 12.
TEST(CaseRecordApply, TheStoredMaskIsTrustedAsIs) {
    CaseRecord record;
    ASSERT_TRUE(ApplyCaseField(kMaskField, "8191", record).has_value());
    EXPECT_EQ(record.inputReadyMask, 8191u);
    ASSERT_TRUE(ApplyCaseField(kMaskField, "12", record).has_value());
    EXPECT_EQ(record.inputReadyMask, 12u);
}

TEST(CaseRecordApply, AStoredUnitSetsCurrentAndPrevious) {
    CaseRecord record;
    // A different starting value shows that the previous unit is overwritten along with the
    // current one.
    record.units.previousSpeed = kSpeedRpm;
    ASSERT_TRUE(ApplyCaseField(kSpeedUnitField, "2", record).has_value());
    ASSERT_TRUE(ApplyCaseField(kTorqueUnitField, "1", record).has_value());
    ASSERT_TRUE(ApplyCaseField(kAngleUnitField, "1", record).has_value());
    EXPECT_TRUE(SameUnits(record.units, DisplayUnits{kSpeedRadS, kTorqueKgfcm, kAngleRad,
                                                     kSpeedRadS, kTorqueKgfcm, kAngleRad}));
}

struct BadUnitCase {
    int field;
    const char* text;
};

void PrintTo(const BadUnitCase& c, std::ostream* os) {
    *os << "field " << c.field << " " << test::QuotedText(c.text);
}

class CaseRecordBadUnit : public testing::TestWithParam<BadUnitCase> {};

// One field of an otherwise good file is replaced. Speed accepts 2 and torque accepts 1, so "3"
// and "2" lie just past the end. The error has to name the field and quote its text as stored.
TEST_P(CaseRecordBadUnit, AUnitThatNamesNoUnitRefusesTheFileAndChangesNothing) {
    std::vector<std::string> fields = FieldsOfImage(RotaryInOtherUnits());
    fields[static_cast<std::size_t>(GetParam().field)] = GetParam().text;
    const auto opened = ApplyCaseFields(fields, CaseRecord{});
    ASSERT_FALSE(opened.has_value());
    EXPECT_EQ(opened.error().kind, CaseFileErrorKind::UnitOutOfRange);
    EXPECT_EQ(opened.error().field, GetParam().field);
    EXPECT_NE(opened.error().message.find(GetParam().text), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Units, CaseRecordBadUnit,
                         testing::Values(BadUnitCase{kSpeedUnitField, "3"},
                                         BadUnitCase{kSpeedUnitField, "-1"},
                                         BadUnitCase{kTorqueUnitField, "2"},
                                         BadUnitCase{kAngleUnitField, "x"}));

// Fields run from 0 to 49, so 50 is the first past the end. It is skipped as a success, not
// reported as an error.
TEST(CaseRecordApply, ExtraFieldsChangeNothing) {
    CaseRecord record = BeltCase();
    EXPECT_TRUE(ApplyCaseField(50, "7", record).has_value());
    EXPECT_TRUE(SameInputs(record.form, BeltCase().form));
}

// A stored byte stands for one Latin-1 character: E9 becomes U+00E9, which the form holds as the
// two UTF-8 bytes C3 A9. Copying the byte unchanged would leave malformed UTF-8 in the form.
TEST(CaseRecordApply, NonAsciiBytesBecomeTheCharactersOfTheSameNumber) {
    CaseRecord record;
    ASSERT_TRUE(ApplyCaseField(22, "1\xe9", record).has_value());
    EXPECT_EQ(record.form.loadWeight, "1\u00e9");
}

}  // namespace
}  // namespace torvex
