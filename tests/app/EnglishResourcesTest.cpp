/*
 * Compares the English resource library with the built-in Japanese set, which serves as the
 * reference for structure: controls, menu entries and line breaks must agree, while the wording
 * must differ. A second group of tests measures the English texts in the dialog's font and checks
 * that they fit their controls and that changed labels do not overlap others. The library is
 * loaded once and shared by the tests through the EnglishResources fixture. Much of the comparison
 * goes by index, so both languages must list their controls in the same order.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLibrary>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "base/qt/Utf8Text.h"
#include "res/ControlIds.h"
#include "res/EnglishLibrary.h"
#include "res/EnglishLibraryEntry.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

using namespace torvex::res;
using torvex::FromUtf8;

namespace {

constexpr double kPixelsPerDialogUnit = 1.5;

// The library as the program loads it: from the folder of the running program.
const ResourceSet* LoadEnglish() {
    // Static, so the library is loaded on the first call and stays loaded to the end of the
    // program; the pointer returned here stays valid between tests. A failed load is kept as well
    // and gives nullptr on each later call.
    static const auto library =
        EnglishLibrary::Load(QFile::encodeName(QCoreApplication::applicationDirPath() +
                                               QStringLiteral("/libEngLishRes.so"))
                                 .toStdString());
    return library ? &library->Set() : nullptr;
}

class EnglishResources : public ::testing::Test {
  protected:
    void SetUp() override {
        english = LoadEnglish();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(english, nullptr) << "libEngLishRes.so next to the test program";
    }
    const ResourceSet* english = nullptr;
    const ResourceSet& japanese = JapaneseResources();
};

bool HasJapanese(std::string_view text) {
    // Looks for UTF-8 bytes from 0xE3 up, where the lead bytes of kana and kanji lie: "日" begins
    // with 0xE6. Signs such as "°" (0xC2 0xB0) pass, and continuation bytes end at 0xBF, so they
    // cannot match. The cast is needed because char may be signed, which would make these bytes
    // negative.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0xE3; });
}

const ControlTemplate* Find(const DialogTemplate& dialog, int id) {
    // Returns the first control with the id, so an id used by several controls finds just one of
    // them. The result is nullptr when the dialog has no such control.
    for (const ControlTemplate& control : dialog.controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

TEST_F(EnglishResources, LibraryWasBuiltWithTheseStructures) {
    // QLibrary adds the platform's prefix and suffix itself, so the name is given without "lib"
    // and ".so".
    QLibrary library(QCoreApplication::applicationDirPath() + QStringLiteral("/EngLishRes"));
    const auto layout =
        reinterpret_cast<EnglishLayoutFunction>(library.resolve(kEnglishLayoutSymbol));
    // resolve gives nullptr if the library or the symbol is missing, so this must stop the test
    // before the call. The function returns the layout value the library was built with; if it
    // differed from the one compiled in here, the structures could not be read reliably across the
    // border.
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout(), kResourceLayout);
}

TEST_F(EnglishResources, IsTheEnglishSet) {
    EXPECT_EQ(english->language, Language::English);
    EXPECT_EQ(english->mainDialog->id, IDD_TORVEX_DIALOG);
    EXPECT_EQ(english->aboutDialog->id, IDD_ABOUTBOX);
}

// Every control of the Japanese dialogs is present with the same identity and state, so the
// handlers work the same on either language.
TEST_F(EnglishResources, DialogsHoldEveryControlOfTheJapaneseOnes) {
    const std::pair<const DialogTemplate*, const DialogTemplate*> dialogs[] = {
        {japanese.mainDialog, english->mainDialog},
        {japanese.aboutDialog, english->aboutDialog},
    };
    for (const auto& [ja, en] : dialogs) {
        SCOPED_TRACE(ja->id);
        EXPECT_EQ(en->width, ja->width);
        EXPECT_EQ(en->height, ja->height);
        EXPECT_EQ(en->controls.size(), ja->controls.size());
        for (const ControlTemplate& expected : ja->controls) {
            // Find goes by id and could not tell several controls with this id apart.
            if (expected.id == IDC_STATIC)
                continue;
            SCOPED_TRACE(std::string(expected.name));
            const ControlTemplate* control = Find(*en, expected.id);
            // Fatal, because the control is dereferenced right below.
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->name, expected.name);
            EXPECT_EQ(control->kind, expected.kind);
            EXPECT_EQ(control->hidden, expected.hidden);
            EXPECT_EQ(control->disabled, expected.disabled);
            EXPECT_EQ(control->textBound, expected.textBound);
            EXPECT_EQ(control->align, expected.align);
            EXPECT_EQ(control->items.size(), expected.items.size());
            // The position must match but the size is not compared, since an English label may be
            // wider than its twin.
            EXPECT_EQ(control->x, expected.x);
            EXPECT_EQ(control->y, expected.y);
        }
    }
}

TEST_F(EnglishResources, MenuHasTheJapaneseCommandsInTheSamePlaces) {
    // Fatal, because the loop uses the Japanese count to index both menus.
    ASSERT_EQ(english->menu.size(), japanese.menu.size());
    for (std::size_t i = 0; i < japanese.menu.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(english->menu[i].depth, japanese.menu[i].depth);
        EXPECT_EQ(english->menu[i].command, japanese.menu[i].command);
        // The wording differs by language, so only whether an entry has a text is compared.
        EXPECT_EQ(english->menu[i].text.empty(), japanese.menu[i].text.empty());
    }
}

TEST_F(EnglishResources, TextsAreEnglishExceptTheNameOfJapanese) {
    std::vector<std::string_view> texts;
    for (const DialogTemplate* dialog : {english->mainDialog, english->aboutDialog}) {
        texts.push_back(dialog->caption);
        for (const ControlTemplate& control : dialog->controls) {
            texts.push_back(control.text);
            texts.insert(texts.end(), control.items.begin(), control.items.end());
        }
    }
    for (const MenuEntry& entry : english->menu)
        texts.push_back(entry.text);
    // Both ends of a range belong to it, hence id <= last.
    for (const auto& [first, last] : EnglishStringRanges())
        for (int id = first; id <= last; ++id)
            texts.push_back(english->string(id));
    for (std::string_view text : texts) {
        // Only this exact text is exempt: the name of the language written in that language.
        // Japanese inside a longer text still fails.
        if (text != "日本語(&J)") {
            EXPECT_FALSE(HasJapanese(text)) << text;
        }
    }
}

// The verdict messages keep the line structure the verdict text relies on.
struct StringCase {
    int id;
    bool endsWithLineBreak;
};
// Names a case by its string id, so that test names do not show the padding bytes.
void PrintTo(const StringCase& c, std::ostream* out) {
    *out << c.id;
}
// Takes WithParamInterface instead of TestWithParam because EnglishResources already derives from
// testing::Test, and a second Test base would be ambiguous.
class EnglishStrings : public EnglishResources, public ::testing::WithParamInterface<StringCase> {};

TEST_P(EnglishStrings, ArePresentWithTheLineBreaksOfTheJapaneseTable) {
    const std::string_view text = english->string(GetParam().id);
    ASSERT_FALSE(text.empty());
    // Both tables are held to the same expected flag, so a change in either one is noticed. Only a
    // break at the very end counts; breaks inside a message are not checked.
    EXPECT_EQ(text.ends_with("\r\n"), GetParam().endsWithLineBreak);
    EXPECT_EQ(japanese.string(GetParam().id).ends_with("\r\n"), GetParam().endsWithLineBreak);
}

std::vector<StringCase> AllStrings() {
    std::vector<StringCase> cases;
    // Counts through the ids without a gap. An id added in between without an English text fails
    // the test for empty strings, and one added after IDS_TORQUE_CAUTION is not covered until the
    // bound is moved.
    for (int id = IDS_ABOUTBOX; id <= IDS_TORQUE_CAUTION; ++id) {
        // These four messages must end in a line break and the other strings must not, so a new
        // message of this sort has to be added here.
        const bool message = id == IDS_INERTIA_NG || id == IDS_SPEED_NG || id == IDS_TORQUE_NG ||
                             id == IDS_TORQUE_CAUTION;
        cases.push_back({id, message});
    }
    return cases;
}
INSTANTIATE_TEST_SUITE_P(All101To145, EnglishStrings, ::testing::ValuesIn(AllStrings()));

// --- Every English text fits the control that shows it, in the dialog's own font. ---

QFont DialogFont(const DialogTemplate& dialog) {
    return QFont(FromUtf8(dialog.fontFace), dialog.fontPoints);
}

int Pixels(int dialogUnits) {
    // The cast rounds down, which makes the check slightly stricter: 25 units are 37.5 pixels and
    // count as 37.
    return static_cast<int>(dialogUnits * kPixelsPerDialogUnit);
}

QString Visible(std::string_view text) {
    QString shown = FromUtf8(text);
    // The ampersand marks the shortcut letter and takes no room itself: "(&J)" is measured as
    // "(J)".
    shown.remove(QLatin1Char('&'));
    return shown;
}

// The width a text may take in a control of this kind and width.
int TextRoom(ControlKind kind, int widthPixels, const QFont& font) {
    switch (kind) {
        case ControlKind::ComboDropDown:
        case ControlKind::ComboDropList: {
            // The width of the arrow button depends on the style, so the style is asked for the
            // text field of a combo box of the given width. initFrom must come before the
            // rectangle is set, as it fills in the temporary widget's own.
            QComboBox combo;
            combo.setFont(font);
            QStyleOptionComboBox option;
            option.initFrom(&combo);
            option.rect = QRect(0, 0, widthPixels, combo.sizeHint().height());
            return combo.style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
                .width();
        }
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
            // A button 60 units wide has 90 pixels, of which 78 are left for its text.
            return widthPixels - 12;  // the button's bevel and margins
        case ControlKind::GroupBox:
            return widthPixels - 16;  // the frame's corner before and gap after the title
        case ControlKind::ReadOnlyEdit:
        case ControlKind::Edit:
            return widthPixels - 6;  // frame and text margins
        default:
            return widthPixels;
    }
}

struct Shown {
    // Used only to name the control in a failure message.
    QString where;
    QString text;
    ControlKind kind;
    // Still in dialog units; the caller converts it with Pixels before measuring.
    int widthUnits;
};

// The translated texts: what differs from the Japanese twin (unit names such as "kgcm^2" are
// the same in both languages and belong to the layout, not to the translation).
std::vector<Shown> EverythingShown(const DialogTemplate& dialog, const ResourceSet& set,
                                   const DialogTemplate& japaneseDialog) {
    std::vector<Shown> shown;
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        const ControlTemplate& control = dialog.controls[i];
        // The twin is found by index, so both dialogs must have equally many controls in the same
        // order. The caller asserts the count before calling.
        const ControlTemplate& twin = japaneseDialog.controls[i];
        if (control.text == twin.text && std::ranges::equal(control.items, twin.items))
            continue;
        const QString where = control.name.empty() ? Visible(control.text) : FromUtf8(control.name);
        // The text is measured as a single line, so pictures and multi-line boxes are left out, as
        // are three controls by id. The condition covers the text alone; list items are added for
        // any control that differs from its twin.
        if (!control.text.empty() && control.kind != ControlKind::Picture &&
            control.kind != ControlKind::MultiLineEdit && control.id != IDC_VERDICT_MARK &&
            control.id != IDC_APP_DISTANCE && control.id != IDC_APP_SPEED)
            shown.push_back({where, Visible(control.text), control.kind, control.w});
        for (std::string_view item : control.items)
            shown.push_back({where, Visible(item), control.kind, control.w});
    }
    // Texts of the string table that the handlers put into controls.
    const std::pair<int, int> placed[] = {
        {IDS_TABLE_WEIGHT, IDC_LOAD_WEIGHT_LABEL},
        {IDS_LOAD_WEIGHT, IDC_LOAD_WEIGHT_LABEL},
        {IDS_FRICTION_FORCE, IDC_FRICTION_MODE},
        {IDS_FRICTION_COEFFICIENT, IDC_FRICTION_MODE},
        {IDS_FRICTION_TORQUE, IDC_FRICTION_MODE},
        {IDS_BELT_WEIGHT, IDC_MECH_FIELD3_LABEL},
        {IDS_SCREW_PITCH, IDC_MECH_FIELD3_LABEL},
        {IDS_LOAD_INERTIA, IDC_MECH_FIELD3_LABEL},
        {IDS_PULLEY_INERTIA, IDC_MECH_MASS_MODE},
        {IDS_PULLEY_WEIGHT, IDC_MECH_MASS_MODE},
        {IDS_PULLEY_SPECIFIC_GRAVITY, IDC_MECH_MASS_MODE},
        {IDS_SCREW_INERTIA, IDC_MECH_MASS_MODE},
        {IDS_SCREW_WEIGHT, IDC_MECH_MASS_MODE},
        {IDS_SCREW_SPECIFIC_GRAVITY, IDC_MECH_MASS_MODE},
        {IDS_PULLEY_DIAMETER, IDC_MECH_FIELD5_LABEL},
        {IDS_SCREW_DIAMETER, IDC_MECH_FIELD5_LABEL},
        {IDS_PULLEY_DIAMETER, IDC_RED1_RATIO_LABEL},
        {IDS_REDUCTION_RATIO, IDC_RED1_RATIO_LABEL},
        {IDS_PULLEY_DIAMETER, IDC_RED2_RATIO_LABEL},
        {IDS_REDUCTION_RATIO, IDC_RED2_RATIO_LABEL},
        {IDS_PULLEY_LENGTH, IDC_MECH_FIELD6_LABEL},
        {IDS_SCREW_LENGTH, IDC_MECH_FIELD6_LABEL},
        {IDS_EXT_FORCE, IDC_EXT_FORCE_LABEL},
        {IDS_EXT_TORQUE, IDC_EXT_FORCE_LABEL},
        {IDS_TABLE_PART, IDC_R_TABLE_INERTIA_LABEL},
        {IDS_LOAD_PART, IDC_R_TABLE_INERTIA_LABEL},
        {IDS_PULLEY_PART, IDC_R_SCREW_PART_LABEL},
        {IDS_SCREW_PART, IDC_R_SCREW_PART_LABEL},
        {IDS_SELECT_MOTOR, IDC_MOTOR_MODEL},
        {IDS_UNIT_SPEED_CAPTION, IDC_UNIT_SPEED_CAPTION},
        {IDS_UNIT_TORQUE_CAPTION, IDC_UNIT_TORQUE_CAPTION},
        {IDS_UNIT_ANGLE_CAPTION, IDC_UNIT_ANGLE_CAPTION},
        {IDS_SPEED_GRAPH_MIN1, IDC_SPEED_GRAPH_UNIT},
        {IDS_SPEED_GRAPH_RPM, IDC_SPEED_GRAPH_UNIT},
        {IDS_SPEED_GRAPH_RADS, IDC_SPEED_GRAPH_UNIT},
        {IDS_SPEED_GRAPH_QUERY, IDC_SPEED_GRAPH_UNIT},
        {IDS_SPEED_GRAPH_APP_LINEAR, IDC_SPEED_GRAPH_UNIT},
        {IDS_TORQUE_GRAPH_NM, IDC_TORQUE_GRAPH_UNIT},
        {IDS_TORQUE_GRAPH_KGFCM, IDC_TORQUE_GRAPH_UNIT},
        {IDS_TORQUE_GRAPH_QUERY, IDC_TORQUE_GRAPH_UNIT},
    };
    for (const auto& [stringId, controlId] : placed) {
        // Both dialogs come through here, and a pair whose control is not in the given dialog is
        // skipped. A control may appear in several pairs, such as IDC_LOAD_WEIGHT_LABEL with two
        // texts, and each text must fit. These texts are added even where they equal the Japanese
        // ones.
        const ControlTemplate* control = Find(dialog, controlId);
        if (control)
            shown.push_back({FromUtf8(control->name), Visible(set.string(stringId)), control->kind,
                             control->w});
    }
    // The rotary speed-graph item: the text joined to the longest unit name.
    if (const ControlTemplate* graph = Find(dialog, IDC_SPEED_GRAPH_UNIT))
        shown.push_back({FromUtf8(graph->name),
                         Visible(set.string(IDS_SPEED_GRAPH_APP)) + QStringLiteral("(rad/s)"),
                         graph->kind, graph->w});
    return shown;
}

TEST_F(EnglishResources, DialogFontIsInstalled) {
    const QFont font = DialogFont(*english->mainDialog);
    // QFontInfo tells which font is really used. With a substitute the families differ, and the
    // widths measured in the next test would belong to the wrong font.
    EXPECT_EQ(QFontInfo(font).family(), font.family());
}

TEST_F(EnglishResources, EveryTextFitsItsControl) {
    const std::pair<const DialogTemplate*, const DialogTemplate*> dialogs[] = {
        {english->mainDialog, japanese.mainDialog},
        {english->aboutDialog, japanese.aboutDialog},
    };
    for (const auto& [dialog, japaneseDialog] : dialogs) {
        // EverythingShown indexes both dialogs with one counter and relies on this.
        ASSERT_EQ(dialog->controls.size(), japaneseDialog->controls.size());
        const QFont font = DialogFont(*dialog);
        const QFontMetrics metrics(font);
        for (const Shown& shown : EverythingShown(*dialog, *english, *japaneseDialog)) {
            const int room = TextRoom(shown.kind, Pixels(shown.widthUnits), font);
            // Not fatal, so one run lists the texts that are too long together. A text exactly as
            // wide as the room still fits.
            EXPECT_LE(metrics.horizontalAdvance(shown.text), room)
                << shown.where.toStdString() << ": \"" << shown.text.toStdString() << "\"";
        }
    }
}

// The visible box of a control; a combo box template's height includes its drop-down list.
QRect VisibleBox(const ControlTemplate& control) {
    const bool combo =
        control.kind == ControlKind::ComboDropDown || control.kind == ControlKind::ComboDropList;
    // A closed combo box counts as 12 units high whatever its template says; otherwise its
    // drop-down list would seem to cover the controls below.
    return QRect(control.x, control.y, control.w, combo ? 12 : control.h);
}

// A label widened for its English text must not run into a neighbour (the dialogs list their
// controls in the same order, so the Japanese twin of a control has the same index).
TEST_F(EnglishResources, WidenedLabelsKeepClearOfTheirNeighbours) {
    const auto en = english->mainDialog->controls;
    const auto ja = japanese.mainDialog->controls;
    ASSERT_EQ(en.size(), ja.size());
    for (std::size_t i = 0; i < en.size(); ++i) {
        // Looks only at labels whose box differs from the Japanese one; overlaps among unchanged
        // controls are not reported.
        if (en[i].kind != ControlKind::Static || VisibleBox(en[i]) == VisibleBox(ja[i]))
            continue;
        // Runs over the whole list instead of starting after i, because a changed label may also
        // run into a control listed before it. Two changed labels that overlap are therefore
        // reported twice. Group boxes are skipped since they enclose other controls.
        for (std::size_t j = 0; j < en.size(); ++j) {
            if (j == i || en[j].kind == ControlKind::GroupBox)
                continue;
            // Boxes that merely touch do not intersect: one starting at 10 and 20 wide covers 10
            // to 29, so a neighbour may start at 30.
            EXPECT_FALSE(VisibleBox(en[i]).intersects(VisibleBox(en[j])))
                << Visible(en[i].text).toStdString() << " runs into " << en[j].name << " "
                << Visible(en[j].text).toStdString();
        }
    }
}

}  // namespace
