// The dialog looks finished in both languages, in every mechanism and reducer layout: every text
// fits its control, no label runs into the control after it, and no control lies across the
// frame line of a group.
#include <gtest/gtest.h>

#include <QFontInfo>

#include <set>

#include "tests/BuiltEnglish.h"
#include "tests/form/LayoutWalk.h"
#include "tests/form/TextRoom.h"

namespace torvex::test {
namespace {

// Choices that a closed list of the template cannot show whole at any legible width: the closed
// list shows them narrowed and cut, whole as its tooltip and in the opened list.
const std::set<QString> kBeyondTheClosedList = {QString::fromUtf8("ボールネジイナーシャ")};

// Blank pixels kept between a label's text and the control beside it.
constexpr int kLabelGap = 3;
// The width of a group's etched frame line: a dark and a light pixel.
constexpr int kFrameLineWidth = 2;

struct Language {
    const char* name;
    bool english;
};

void PrintTo(const Language& language, std::ostream* out) {
    *out << language.name;
}

const res::ResourceSet& ResourcesOf(const Language& language) {
    return language.english ? BuiltEnglish() : res::JapaneseResources();
}

// Where a label's text lies on the client area: one text line high, as wide as the text.
QRect TextBox(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    const int width = metrics.horizontalAdvance(label->text());
    const QRect box = label->geometry();
    int left = box.left();
    if (label->alignment() & Qt::AlignRight)
        left = box.right() + 1 - width;
    else if (label->alignment() & Qt::AlignHCenter)
        left = box.left() + (box.width() - width) / 2;
    return QRect(left, box.top(), width, metrics.height());
}

// What a control covers: the text of a label, the whole of any other control.
QRect Covered(const QWidget* control) {
    auto* label = qobject_cast<const QLabel*>(control);
    const bool oneLine = label && label->pixmap().isNull() && !label->wordWrap();
    return oneLine ? TextBox(label) : control->geometry();
}

bool IsGroup(const QWidget* control) {
    return qobject_cast<const TitledFrame*>(control) != nullptr;
}

// The controls a person sees, groups apart.
std::vector<QWidget*> ShownControls(CTorvexDlg& dialog) {
    std::vector<QWidget*> shown;
    for (QWidget* control : PlacedControls(dialog))
        if (control->isVisible() && !IsGroup(control) && !Covered(control).isEmpty())
            shown.push_back(control);
    return shown;
}

// Each fault once, however many layouts show it.
using Faults = std::set<std::string>;

std::string Describe(const Faults& faults) {
    std::string text;
    for (const std::string& fault : faults)
        text += fault + "\n";
    return text;
}

// A control as a person sees it: what it covers, and its text when it is a label.
struct Seen {
    QWidget* control;
    QRect covered;
    bool label;
};

std::vector<Seen> SeenControls(CTorvexDlg& dialog) {
    std::vector<Seen> seen;
    for (QWidget* control : ShownControls(dialog)) {
        auto* label = qobject_cast<QLabel*>(control);
        seen.push_back({control, Covered(control), label && label->pixmap().isNull()});
    }
    return seen;
}

std::string Name(const QWidget* control) {
    const auto shown = TextIn(const_cast<QWidget*>(control));
    return control->objectName().toStdString() + " \"" +
           (shown ? shown->text.toStdString() : std::string()) + "\"";
}

class FormFit : public ::testing::TestWithParam<Language> {};

TEST_P(FormFit, EveryTextFitsItsControl) {
    Faults faults;
    WalkLayouts(ResourcesOf(GetParam()), [&](CTorvexDlg& dialog, const std::string& layout) {
        for (QWidget* control : PlacedControls(dialog)) {
            const auto shown = control->isVisible() ? TextIn(control) : std::nullopt;
            const int need = shown ? Advance(shown->font, shown->text) : 0;
            if (shown && need > shown->room && !kBeyondTheClosedList.contains(shown->text))
                faults.insert(Name(control) + " needs " + std::to_string(need) + " px of " +
                              std::to_string(shown->room) + " (" + layout + ")");
        }
    });
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST_P(FormFit, EveryLabelKeepsAGapToTheControlsBesideIt) {
    Faults faults;
    WalkLayouts(ResourcesOf(GetParam()), [&](CTorvexDlg& dialog, const std::string& layout) {
        const std::vector<Seen> seen = SeenControls(dialog);
        for (const Seen& label : seen) {
            if (!label.label)
                continue;
            const QRect text = label.covered.adjusted(-kLabelGap, 0, kLabelGap, 0);
            for (const Seen& other : seen)
                if (other.control != label.control && text.intersects(other.covered))
                    faults.insert(Name(label.control) + " touches " + Name(other.control) + " (" +
                                  layout + ")");
        }
    });
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

TEST_P(FormFit, NoControlLiesAcrossAGroupFrameOrItsTitle) {
    Faults faults;
    WalkLayouts(ResourcesOf(GetParam()), [&](CTorvexDlg& dialog, const std::string& layout) {
        const std::vector<Seen> seen = SeenControls(dialog);
        for (QWidget* control : PlacedControls(dialog)) {
            auto* group = qobject_cast<TitledFrame*>(control);
            if (!group || !group->isVisible())
                continue;
            const QRect lines = group->FrameLines().translated(group->pos());
            const QRect inside = lines.adjusted(kFrameLineWidth, kFrameLineWidth, -kFrameLineWidth,
                                                -kFrameLineWidth);
            const QRect title = group->TitleArea().translated(group->pos());
            for (const Seen& other : seen) {
                if (other.covered.intersects(lines) && !inside.contains(other.covered))
                    faults.insert(Name(other.control) + " crosses the frame of " + Name(group) +
                                  " (" + layout + ")");
                if (other.covered.intersects(title))
                    faults.insert(Name(other.control) + " covers the title of " + Name(group) +
                                  " (" + layout + ")");
            }
        }
    });
    EXPECT_TRUE(faults.empty()) << Describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Languages, FormFit,
                         ::testing::Values(Language{"Japanese", false}, Language{"English", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace torvex::test
