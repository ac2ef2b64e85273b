#pragma once

#include <QImage>
#include <QStringList>

#include "engine/SizingCase.h"
#include "form/FileCommandSteps.h"
#include "form/ProgramState.h"
#include "form/TorvexDlg.h"
#include "simulation/GraphKind.h"

namespace torvex {

// What tests reach in the main dialog beyond its widgets and menu: the steps of the file
// commands, the interface language and guide folders, the form as a case, the picture of the last
// print, and the painting steps that no widget runs on its own.
struct TorvexDlgTestAccess {
    static FileCommandSteps& FileSteps(CTorvexDlg& dialog) { return dialog.m_fileSteps; }
    static CTorvexDlg::InterfaceLanguage Language(const CTorvexDlg& dialog) {
        return dialog.m_nLanguage;
    }
    static QStringList& GuideFolders(CTorvexDlg& dialog) { return dialog.m_guideFolders; }
    static ProgramState& State(CTorvexDlg& dialog) { return dialog.m_state; }
    static SizingCase CaptureCase(const CTorvexDlg& dialog) { return dialog.CaptureCase(); }
    static const QImage& LastPrintPicture(const CTorvexDlg& dialog) { return dialog.m_hPrintDib; }

    // The Update button's handler, which runs whether or not the button is enabled.
    static void Update(CTorvexDlg& dialog) { dialog.OnBnClickedUpdate(); }
    static void MechanismChosen(CTorvexDlg& dialog) { dialog.OnCbnSelchangeMechanism(); }
    static void RefreshVerdictColours(CTorvexDlg& dialog) { dialog.RefreshVerdictColours(); }
    static void DrawSimulationGraph(CTorvexDlg& dialog, GraphKind kind) {
        dialog.DrawSimulationGraph(kind);
    }
    static void RedrawSimulation(CTorvexDlg& dialog) { dialog.RedrawSimulation(); }
};

}  // namespace torvex
