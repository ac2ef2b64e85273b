// Files dropped on the main dialog open as File > Open opens a chosen one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <ostream>

#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex {
namespace {

using namespace res;
using test::FormUser;

const QUrl kBeltCase =
    QUrl::fromLocalFile(QStringLiteral(TORVEX_EXAMPLES "/belt-horizontal-kx10-s1.tvx"));
const QUrl kLiftCase =
    QUrl::fromLocalFile(QStringLiteral(TORVEX_EXAMPLES "/ballscrew-vertical-gear.tvx"));
const QUrl kWebCase = QUrl(QStringLiteral("https://example.com/case.tvx"));
constexpr int kBallScrewVertical = 3;

// Drags `urls` over `target` as a file manager does, with their names as text too, and drops
// them there when the drag is taken (the drop cursor shows); whether it was taken.
bool Drop(QWidget& target, const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    QStringList names;
    for (const QUrl& url : urls)
        names << url.toString();
    mime.setText(names.join(u'\n'));
    const QPoint at = target.rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, offered, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);  // the file stays where it is
    QCoreApplication::processEvents();             // the case opens once the drop is over
    return true;
}

// A form holding a changed rotary case, whose errors are collected.
class DlgFileDrop : public ::testing::Test {
  public:
    void SetUp() override {
        FileCommandSteps& steps = TorvexDlgTestAccess::FileSteps(*user.dialog);
        steps.chooseOpenPath = [this](QWidget*, const QString&, const QString&) {
            ++fileDialogs;
            return QString();
        };
        steps.showError = [this](QWidget*, const QString& message) { errors << message; };
        test::CompleteRotaryCase(user);
    }

    ProgramState state;
    FormUser user{state};
    int fileDialogs = 0;
    QStringList errors;
};

struct DropCase {
    const char* name;
    QList<QUrl> urls;
    QUrl opened;    // the file opened; empty: the drop is refused
    int mechanism;  // the mechanism shown afterwards
};

void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

class DlgFileDrops : public DlgFileDrop, public ::testing::WithParamInterface<DropCase> {};

TEST_P(DlgFileDrops, OpensTheFirstLocalFileAfterTheQuestion) {
    const DropCase& c = GetParam();
    const bool opens = !c.opened.isEmpty();
    EXPECT_EQ(Drop(*user.dialog, c.urls), opens);
    EXPECT_EQ(user.questions.size(), opens ? 1 : 0);
    EXPECT_EQ(user.Selected(IDC_MECHANISM), c.mechanism);
    EXPECT_EQ(state.currentCasePath, c.opened.toLocalFile());
    EXPECT_EQ(user.dialog->MenuAction(IDM_FILE_SAVE)->isEnabled(), opens);
    EXPECT_EQ(fileDialogs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Urls, DlgFileDrops,
    ::testing::Values(
        DropCase{"OneCase", {kBeltCase}, kBeltCase, test::kBeltHorizontal},
        DropCase{"FirstOfTwoCases", {kLiftCase, kBeltCase}, kLiftCase, kBallScrewVertical},
        DropCase{"FirstLocalFile", {kWebCase, kBeltCase}, kBeltCase, test::kBeltHorizontal},
        DropCase{"NoLocalFile", {kWebCase}, QUrl(), test::kRotaryTable},
        DropCase{"NoUrl", {}, QUrl(), test::kRotaryTable}),
    [](const auto& info) { return std::string(info.param.name); });

// An edit would take the file's name as text; the file goes past it to the window.
TEST_F(DlgFileDrop, AFileDroppedOnAnEditOpensTheCase) {
    EXPECT_TRUE(Drop(*user.dialog->Control(IDC_SPEED), {kBeltCase}));
    EXPECT_EQ(user.Selected(IDC_MECHANISM), test::kBeltHorizontal);
    EXPECT_EQ(user.Shown(IDC_SPEED), QStringLiteral("100"));
}

TEST_F(DlgFileDrop, ACancelledQuestionKeepsTheCase) {
    user.answer = CaseChangeAnswer::Cancel;
    EXPECT_TRUE(Drop(*user.dialog, {kBeltCase}));
    EXPECT_EQ(user.questions.size(), 1);
    EXPECT_EQ(user.Selected(IDC_MECHANISM), test::kRotaryTable);
    EXPECT_EQ(user.Shown(IDC_SPEED), QStringLiteral("60"));
    EXPECT_TRUE(state.currentCasePath.isEmpty());
}

TEST_F(DlgFileDrop, AnUnchangedCaseIsReplacedWithoutAQuestion) {
    EXPECT_TRUE(Drop(*user.dialog, {kLiftCase}));
    ASSERT_EQ(user.questions.size(), 1);
    EXPECT_TRUE(Drop(*user.dialog, {kBeltCase}));
    EXPECT_EQ(user.questions.size(), 1);
    EXPECT_EQ(user.Selected(IDC_MECHANISM), test::kBeltHorizontal);
}

// Any file may be dropped; one that is no case is refused with the message File > Open shows.
TEST_F(DlgFileDrop, AFileThatIsNoCaseIsRefusedAsOpenRefusesIt) {
    QTemporaryDir dir;
    const QString notes = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("these are notes, not a sizing case\n");
    file.close();

    EXPECT_TRUE(Drop(*user.dialog, {QUrl::fromLocalFile(notes)}));
    EXPECT_EQ(user.Selected(IDC_MECHANISM), test::kRotaryTable);
    EXPECT_EQ(user.Shown(IDC_SPEED), QStringLiteral("60"));
    EXPECT_FALSE(user.dialog->MenuAction(IDM_FILE_SAVE)->isEnabled());

    TorvexDlgTestAccess::FileSteps(*user.dialog).chooseOpenPath =
        [&](QWidget*, const QString&, const QString&) { return notes; };
    user.Command(IDM_FILE_OPEN);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("notes.txt")))
        << errors.front().toStdString();
    EXPECT_EQ(errors.front(), errors.back());
}

}  // namespace
}  // namespace torvex
