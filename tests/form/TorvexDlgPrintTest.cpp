/*
 * Runs the main dialog's print command against a PDF file in a temporary directory. The fixture
 * swaps two of the dialog's steps, choosing a printer and showing an error, for lambdas that keep
 * their findings in fixture members. The tests then look at the snapshot the dialog keeps of its
 * last print, at the page Poppler's tools read back from the PDF, and at the message of a failed
 * write.
 */
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "print/WindowPicture.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/TorvexDlgTestAccess.h"
#include "tests/form/FormUser.h"

namespace torvex {
namespace {

using namespace res;
using test::FormUser;

// The main dialog with its print dialog answered: to a PDF file, or cancelled.
class PrintCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        form.dialog->show();
        TorvexDlgTestAccess::FileSteps(*form.dialog).choosePrinter = [this](QPrinter& printer,
                                                                            QWidget*) {
            ++printDialogs;
            // The call is counted before this exit, so cancelled dialogs are in the total too.
            if (cancel) {
                return false;
            }
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(Pdf());
            printer.setPageOrientation(QPageLayout::Portrait);  // the user's choice is overridden
            return true;
        };
        TorvexDlgTestAccess::FileSteps(*form.dialog).showError =
            [this](QWidget*, const QString& message) { messages << message; };
    }

    // Only builds the path; a file is there once a print has written it.
    QString Pdf() const { return dir.filePath(QStringLiteral("window.pdf")); }

    // Waits 30 seconds at most and returns what the tool printed. A tool that cannot start gives
    // empty text, so the failure shows in the caller's check of the text or of the file written.
    QString Poppler(const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QTemporaryDir dir;
    ProgramState state;
    // Built on state, so state has to be declared before it.
    FormUser form{state};
    bool cancel = false;
    int printDialogs = 0;
    QStringList messages;
};

TEST_F(PrintCommand, PrintsTheWholeWindowOnOneLandscapePage) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    test::CompleteRotaryCase(form);
    form.Click(IDC_CALCULATE);
    form.Command(IDM_FILE_PRINT);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();

    const QImage& snapshot = TorvexDlgTestAccess::LastPrintPicture(*form.dialog);
    const QSize window = form.dialog->size();
    // The picture adds a border on both sides and a caption on top: with a frame of 4, a window
    // 800 wide would give 808.
    EXPECT_EQ(snapshot.deviceIndependentSize().toSize(),
              QSize(window.width() + 2 * kFrameWidth,
                    window.height() + kCaptionHeight + 2 * kFrameWidth));

    const QString info = Poppler(QStringLiteral("pdfinfo"), {Pdf()});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();

    // At the screen's resolution the page shows the window pixel for pixel at its corner.
    Poppler(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(form.dialog->logicalDpiX()), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), Pdf(), dir.filePath(QStringLiteral("page"))});
    // With -singlefile the tool adds only .png to the given name, without a page number.
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    // The fixture asked for portrait, so a page wider than high shows that the command set
    // landscape itself.
    EXPECT_GT(page.width(), page.height());
    const QImage expected = snapshot.convertToFormat(QImage::Format_RGB32);
    // Compared in blocks of 8 x 8 pixels, so that the renderer's half-pixel resampling of glyph
    // edges does not count, while any misplaced or missing part of the window does.
    const QSize blocks = expected.size() / 8;
    // Both pictures are cut to this area from the top left corner, so that a block means the same
    // place in each.
    const QRect area(QPoint(0, 0), blocks * 8);
    const QImage want =
        expected.copy(area).scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage got = page.convertToFormat(QImage::Format_RGB32)
                           .copy(area)
                           .scaled(blocks, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < blocks.height(); ++y) {
        for (int x = 0; x < blocks.width(); ++x) {
            const QRgb a = want.pixel(x, y);
            const QRgb b = got.pixel(x, y);
            difference +=
                qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    }
    // The mean difference per block and channel, on the scale of 0 to 255. Among 100 blocks, one
    // gone from white to black adds 765 and gives 2.55, which passes; two give 5.1 and fail.
    EXPECT_LT(difference / (3.0 * blocks.width() * blocks.height()), 3.0);
    // The probe lies 10 pixels right of the picture and must still be on the page, hence the
    // margin of 20.
    if (expected.width() + 20 < page.width()) {
        EXPECT_EQ(page.pixelColor(expected.width() + 10, 100), QColor(Qt::white));
    }
}

TEST_F(PrintCommand, KeepsOnlyTheLastSnapshotAndNoneWhenCancelled) {
    cancel = true;
    form.Command(IDM_FILE_PRINT);
    EXPECT_TRUE(TorvexDlgTestAccess::LastPrintPicture(*form.dialog).isNull());
    EXPECT_FALSE(QFile::exists(Pdf()));

    cancel = false;
    form.Command(IDM_FILE_PRINT);
    // The cache key identifies the picture's content: a copy sharing it has the same key, a newly
    // drawn picture another one.
    const qint64 first = TorvexDlgTestAccess::LastPrintPicture(*form.dialog).cacheKey();
    EXPECT_FALSE(TorvexDlgTestAccess::LastPrintPicture(*form.dialog).isNull());

    cancel = true;
    form.Command(IDM_FILE_PRINT);
    EXPECT_EQ(TorvexDlgTestAccess::LastPrintPicture(*form.dialog).cacheKey(), first);

    cancel = false;
    form.Command(IDM_FILE_PRINT);
    EXPECT_NE(TorvexDlgTestAccess::LastPrintPicture(*form.dialog).cacheKey(), first);
    EXPECT_EQ(printDialogs, 4);
}

// The directory named gone is not created, so the PDF cannot be written. Only the printer step is
// replaced here; the message still arrives through the step from SetUp.
TEST_F(PrintCommand, ReportsAPrintFileThatCannotBeWritten) {
    TorvexDlgTestAccess::FileSteps(*form.dialog).choosePrinter = [this](QPrinter& printer,
                                                                        QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("gone/window.pdf")));
        return true;
    };
    form.Command(IDM_FILE_PRINT);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QStringLiteral("window.pdf")));
}

}  // namespace
}  // namespace torvex
