// The mark of a field that needs a look covers nothing of the controls around the field: no
// label's text (a unit, the colon between a ratio's two fields) and no other control.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <string>

#include "dialog/TitledFrame.h"
#include "form/FieldMark.h"
#include "tests/BuiltEnglish.h"
#include "tests/form/FormUser.h"
#include "tests/form/LayoutWalk.h"

namespace torvex::test {
namespace {

using namespace res;

constexpr int kGears = 1;
constexpr int kPulleys = 2;

bool IsInputField(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return !edit->isReadOnly();
    return qobject_cast<const QComboBox*>(control) != nullptr;
}

// Where a control shows its text, in its parent's coordinates: a label's text where its alignment
// puts it, any other control (fields, lists, buttons) as a whole. Group frames and pictures
// show no text near a field.
QRect TextRect(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty())
            return {};
        const QRect text =
            label->style()->itemTextRect(QFontMetrics(label->font()), label->contentsRect(),
                                         label->alignment(), label->isEnabled(), label->text());
        return text.translated(label->pos());
    }
    if (qobject_cast<const TitledFrame*>(control))
        return {};
    return control->geometry();
}

void ExpectMarksCoverNothing(const ResourceSet& resources) {
    for (const int mechanism : {kBeltHorizontal, kBallScrewHorizontal, kRotaryTable}) {
        for (const int reducer : {kGears, kPulleys}) {
            ProgramState state;
            FormUser user(state, resources);
            user.dialog->show();
            ChooseMechanism(user, mechanism);
            user.Choose(IDC_RED1_TYPE, reducer);
            user.Choose(IDC_RED2_TYPE, reducer);
            const std::string layout =
                std::string(kMechanismNames[mechanism]) + ", " + kReducerNames[reducer];
            const std::vector<QWidget*> controls = PlacedControls(*user.dialog);
            for (QWidget* field : controls) {
                if (field->isHidden() || !IsInputField(field))
                    continue;
                FieldMark mark(field);
                mark.Show(QStringLiteral("?"));
                ASSERT_FALSE(mark.isHidden());
                const QRegion drawn = mark.mask().translated(mark.pos());
                for (QWidget* other : controls) {
                    if (other == field || other->isHidden())
                        continue;
                    EXPECT_FALSE(drawn.intersects(TextRect(other)))
                        << layout << ": the mark of " << field->objectName().toStdString()
                        << " covers " << other->objectName().toStdString() << " \""
                        << ShownText(other).toStdString() << "\"";
                }
            }
        }
    }
}

TEST(FormFieldMark, CoversNoOtherControlInJapanese) {
    ExpectMarksCoverNothing(JapaneseResources());
}

TEST(FormFieldMark, CoversNoOtherControlInEnglish) {
    ExpectMarksCoverNothing(BuiltEnglish());
}

}  // namespace
}  // namespace torvex::test
