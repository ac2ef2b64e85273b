// The dialog's File, Print and unit commands on a complete case: saving, opening with the
// replay through the form, printing the window to a PDF file, switching a display unit.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "form/ProgramState.h"
#include "form/TorvexDlg.h"
#include "print/SnapshotPrinting.h"
#include "print/WindowPicture.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/Resources.h"

namespace {

using namespace torvex;
using namespace torvex::res;

void Choose(CTorvexDlg& dialog, int id, int index) {
    QComboBox* combo = dialog.Combo(id);
    combo->setCurrentIndex(index);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
    // emitted by hand to reach the slots that a real choice would reach.
    emit combo->activated(index);
}

void Command(CTorvexDlg& dialog, int command) {
    dialog.MenuAction(command)->trigger();
}

void Type(CTorvexDlg& dialog, int id, const char* text) {
    QLineEdit* edit = dialog.Edit(id);
    edit->setText(QString::fromLatin1(text));
    // As with the combo boxes, setText alone does not send textEdited, which Qt keeps for typing
    // by the user.
    emit edit->textEdited(edit->text());
}

// A rotary table case, complete and calculated, with "case.tvx" as its file.
struct CompleteCase {
    CompleteCase() : dialog(state, JapaneseResources()) {
        Choose(dialog, IDC_MOTOR_MODEL, 0);
        Choose(dialog, IDC_MECHANISM, 4);
        // Only the first pair spells out its type; the braces after it take that type over, with
        // the texts as const char pointers.
        for (const auto& [id, text] : {std::pair{IDC_LOAD_WEIGHT, "5"},
                                       {IDC_FRICTION, "0.1"},
                                       {IDC_MECH_FIELD3, "10"},
                                       {IDC_EXT_FORCE, "0.2"},
                                       {IDC_SPEED, "60"},
                                       {IDC_ACCEL, "100"},
                                       {IDC_DISTANCE, "90"}}) {
            Type(dialog, id, text);
        }
        qobject_cast<QPushButton*>(dialog.Control(IDC_CALCULATE))->click();
        FileCommandSteps steps;
        // Both choosers return the same path without showing a file dialog, so the run never waits
        // for a user and opening reads the file that saving wrote. The lambda holds this, so the
        // object has to stay where it was built.
        steps.chooseOpenPath = steps.chooseSavePath = [this](QWidget*, int, const QString&) {
            return dir.filePath(QStringLiteral("case.tvx"));
        };
        // Errors are dropped here, so no message box can hold up the run.
        steps.showError = [](QWidget*, const QString&) {};
        dialog.UseFileCommandSteps(std::move(steps));
        // Comes after the steps are installed, since it asks the save chooser for the path. It
        // leaves a file on disk for the open benchmark to read.
        Command(dialog, IDM_FILE_SAVE_AS);
    }

    QTemporaryDir dir;
    // Must be declared before the dialog, which is built from it and, as the later member, is
    // destroyed first.
    ProgramState state;
    CTorvexDlg dialog;
};

void BM_SaveCase(benchmark::State& run) {
    CompleteCase c;
    for (auto _ : run) {
        Command(c.dialog, IDM_FILE_SAVE);
    }
}
BENCHMARK(BM_SaveCase)->Unit(benchmark::kMicrosecond);

void BM_OpenCaseAndRecalculate(benchmark::State& run) {
    CompleteCase c;
    for (auto _ : run) {
        Command(c.dialog, IDM_FILE_OPEN);
    }
}
BENCHMARK(BM_OpenCaseAndRecalculate)->Unit(benchmark::kMillisecond);

void BM_SwitchSpeedUnitAndRecalculate(benchmark::State& run) {
    CompleteCase c;
    bool radians = false;
    for (auto _ : run) {
        // Round one asks for rad/s, round two for min-1, and so on, so that from the second round
        // on each command really changes the unit.
        radians = !radians;
        Command(c.dialog, radians ? IDM_UNIT_SPEED_RADS : IDM_UNIT_SPEED_MIN1);
    }
}
BENCHMARK(BM_SwitchSpeedUnitAndRecalculate)->Unit(benchmark::kMillisecond);

void BM_CaptureWindow(benchmark::State& run) {
    CompleteCase c;
    // Shown before the loop, which keeps the cost of the first showing out of the figures.
    c.dialog.show();
    for (auto _ : run) {
        benchmark::DoNotOptimize(CaptureWindowPicture(c.dialog));
    }
}
BENCHMARK(BM_CaptureWindow)->Unit(benchmark::kMillisecond);

void BM_PrintWindowToPdf(benchmark::State& run) {
    CompleteCase c;
    c.dialog.show();
    // Captured once, so that the loop times the printing and not the capture.
    const QImage picture = CaptureWindowPicture(c.dialog);
    for (auto _ : run) {
        // Each round sets up a new printer and writes to the same file name, so the set-up is part
        // of the time and the files do not pile up. The folder is removed along with c.
        QPrinter printer(QPrinter::HighResolution);
        PreparePrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(c.dir.filePath(QStringLiteral("window.pdf")));
        benchmark::DoNotOptimize(PrintPicture(picture, 96, 96, printer));
    }
}
BENCHMARK(BM_PrintWindowToPdf)->Unit(benchmark::kMillisecond);

}  // namespace
