/*
 * Prints a small green window to a PDF and reads the page back with poppler's command-line tools,
 * so page size, scale and cut-off are checked on the finished output. In these tests a printer
 * first goes through PreparePrinter, then gets its output format and file name, and only then
 * reaches PrintPicture, which gives a value or, on failure, an error. Further tests cover prints
 * that must fail and the standard print dialog, which a timer answers in place of a user.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <ostream>

#include "print/SnapshotPrinting.h"
#include "print/WindowPicture.h"

namespace torvex {
namespace {

const QColor kPanelColour(0, 160, 0);

// A small window with a menu bar and one solid green panel filling its body.
class SampleWindow : public QDialog {
  public:
    // The constructor shows the window itself, so the layout has placed the menu bar and the panel
    // by the time a test takes the picture.
    explicit SampleWindow(QSize size) {
        setWindowTitle(QStringLiteral("TorvexTool"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* menuBar = new QMenuBar(this);
        menuBar->addMenu(QStringLiteral("ファイル(&F)"));
        layout->setMenuBar(menuBar);
        auto* panel = new QLabel(this);
        // A label does not fill its own background by default; without this the panel colour set
        // in the palette below would not be painted.
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, kPanelColour);
        panel->setPalette(palette);
        layout->addWidget(panel);
        resize(size);
        show();
    }
};

TEST(WindowPicture, FramesTheWholeWindowWithACaptionBar) {
    SampleWindow window(QSize(300, 200));
    const QImage picture = CaptureWindowPicture(window);

    // The 300 x 200 window grows by a frame on each of its four sides and by one caption on top.
    // The size is compared in device independent pixels, so a scaled screen does not change the
    // expected numbers.
    EXPECT_EQ(picture.deviceIndependentSize().toSize(),
              QSize(300 + 2 * kFrameWidth, 200 + kCaptionHeight + 2 * kFrameWidth));
    // The Active group is asked for by name, so the expected caption colour does not depend on
    // whether the test window has the focus.
    const QColor caption = window.palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 1), caption);
    // The body of the window sits below the caption and the menu bar.
    EXPECT_EQ(picture.pixelColor(150, picture.height() - 20), kPanelColour);
}

// Runs a command-line tool of poppler; skips the test when it is not installed.
QString RunPoppler(const QString& tool, const QStringList& arguments) {
    // An absent tool gives an empty text here; the skip itself is made by the test body, which
    // looks for pdftoppm first.
    if (QStandardPaths::findExecutable(tool).isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(tool, arguments);
    // Waits at most 30 seconds (30000 ms). Only standard output is handed back, so after pdftoppm,
    // which writes its page to a file, the test has to open that file to see the result.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct PrintCase {
    const char* name;
    QSize windowSize;
    QPageLayout::Orientation chosenInDialog;
};

// GoogleTest finds this overload through the namespace of the parameter type and prints the name
// in its messages; without it a failure would show the raw bytes of the struct.
void PrintTo(const PrintCase& c, std::ostream* os) {
    *os << c.name;
}

class PrintingToPdf : public ::testing::TestWithParam<PrintCase> {};

TEST_P(PrintingToPdf, GivesOneLandscapePageWithTheWindowAtPhysicalSize) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    const PrintCase& c = GetParam();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("window.pdf"));
    SampleWindow window(c.windowSize);
    const QImage picture = CaptureWindowPicture(window);

    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    // Plays the part of the print dialog: it changes the printer as a user's choices would and
    // returns true for "print". It runs after PreparePrinter and overwrites the landscape set
    // there, so in the portrait case the landscape page checked below has to come from
    // PrintPicture.
    const PrintDialogStep toPdf = [&](QPrinter& chosen, QWidget*) {
        chosen.setOutputFormat(QPrinter::PdfFormat);
        chosen.setOutputFileName(pdf);
        chosen.setPageOrientation(c.chosenInDialog);
        return true;
    };
    ASSERT_TRUE(toPdf(printer, &window));
    const auto printed = PrintPicture(picture, 96, 96, printer);
    ASSERT_TRUE(printed) << printed.error().toStdString();

    // The run of spaces belongs to the text searched for: pdfinfo lines up its values in a column.
    const QString info = RunPoppler(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
    // A4 is 297 x 210 mm, which is 841.89 x 595.28 points. The three spellings allow for different
    // rounding of the same page.
    EXPECT_TRUE(info.contains(QStringLiteral("842 x 595 pts")) ||
                info.contains(QStringLiteral("841.89 x 595.28 pts")) ||
                info.contains(QStringLiteral("841.92 x 595.2 pts")))
        << info.toStdString();

    // Rendered at the screen's 96 dpi, one window pixel is one page pixel again.
    RunPoppler(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                QStringLiteral("-singlefile"), pdf, dir.filePath(QStringLiteral("page"))});
    // With -singlefile, pdftoppm adds only the extension to the name it is given, so "page"
    // becomes page.png without a page number.
    const QImage page(dir.filePath(QStringLiteral("page.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    // An A4 landscape page is about 1123 x 794 pixels at 96 dpi, so the 1400 x 900 window does not
    // fit. Taking the smaller of picture and page in each direction keeps the sampled point, 20
    // pixels above the visible bottom, on the page and inside the panel.
    const QSize shown = picture.size().boundedTo(page.size());
    const QPoint insidePanel(shown.width() / 2, shown.height() - 20);
    // Green may be off by up to 15 steps, because a picture that went through a PDF and a renderer
    // need not come back with exactly the same values.
    EXPECT_LT(qAbs(page.pixelColor(insidePanel).green() - kPanelColour.green()), 16);
    EXPECT_LT(page.pixelColor(insidePanel).red(), 16);
    // White 8 pixels beyond the picture's edge shows that it was not enlarged to fill the page.
    // The check needs free page there, so for the 1400 pixel wide window both this one and the one
    // below it are passed over.
    if (picture.width() + 10 < page.width()) {
        EXPECT_EQ(page.pixelColor(picture.width() + 8, insidePanel.y()), QColor(Qt::white));
    }
    if (picture.height() + 10 < page.height()) {
        EXPECT_EQ(page.pixelColor(insidePanel.x(), picture.height() + 8), QColor(Qt::white));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, PrintingToPdf,
    ::testing::Values(
        PrintCase{"MainWindowSize", QSize(875, 713), QPageLayout::Landscape},
        PrintCase{"PortraitChosenStillLandscape", QSize(600, 400), QPageLayout::Portrait},
        PrintCase{"WiderThanThePageIsCutOff", QSize(1400, 900), QPageLayout::Landscape}),
    [](const ::testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });

// A print that must fail, either because of its target file or because of its picture.
struct RefusedPrint {
    const char* name;
    const char* file;  // the PDF to print to, in a fresh folder
    bool picture;      // false: the window picture could not be made
};

void PrintTo(const RefusedPrint& c, std::ostream* os) {
    *os << c.name;
}

class RefusedPrints : public ::testing::TestWithParam<RefusedPrint> {};

// A print that fails names the file it was not printed to, and leaves no file behind.
TEST_P(RefusedPrints, NameTheFileAndLeaveNone) {
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QString::fromUtf8(GetParam().file));
    printer.setOutputFileName(pdf);
    // A default QImage is null, which is how a picture that could not be made reaches
    // PrintPicture.
    QImage picture;
    if (GetParam().picture) {
        picture = QImage(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
    }
    const auto printed = PrintPicture(picture, 96, 96, printer);
    ASSERT_FALSE(printed);
    // The error is exactly the path of the PDF, with no message text around it.
    EXPECT_EQ(printed.error(), pdf);
    EXPECT_FALSE(QFile::exists(pdf));
}

// The first case fails because its folder does not exist, so the file cannot be created. The
// second has a writable target and fails through the null picture alone.
INSTANTIATE_TEST_SUITE_P(
    Failures, RefusedPrints,
    ::testing::Values(RefusedPrint{"FileThatCannotBeWritten", "missing-folder/window.pdf", true},
                      RefusedPrint{"PictureThatCouldNotBeMade", "window.pdf", false}),
    [](const ::testing::TestParamInfo<RefusedPrint>& info) {
        return std::string(info.param.name);
    });

TEST(StandardPrintDialog, OffersTheWholeDocumentOnlyAndReportsACancel) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    QAbstractPrintDialog::PrintDialogOptions options;
    bool seen = false;
    // RunStandardPrintDialog blocks until its dialog closes, so the timer is set beforehand and
    // fires inside the dialog's own event loop. The options must be copied before reject ends the
    // dialog.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        seen = true;
        options = dialog->options();
        dialog->reject();
    });
    EXPECT_FALSE(RunStandardPrintDialog(printer, nullptr));
    // Without this check the three below would also pass when no dialog was found, since untouched
    // options have no flag set.
    ASSERT_TRUE(seen);
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintSelection));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintPageRange));
    EXPECT_FALSE(options.testFlag(QAbstractPrintDialog::PrintCurrentPage));
}

TEST(PreparePrinter, SetsA4LandscapeAndTheDocumentName) {
    QPrinter printer(QPrinter::HighResolution);
    PreparePrinter(printer);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer.docName(), QStringLiteral("Torvex"));
}

}  // namespace
}  // namespace torvex
