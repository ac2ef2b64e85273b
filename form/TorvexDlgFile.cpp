// File > Open, Save, Save As: case files opened into the case model and saved from it.
#include <QAction>
#include <QFileInfo>
#include <QMenuBar>
#include <optional>
#include <string>
#include <vector>

#include "form/CaseFileStorage.h"
#include "form/FileMessages.h"
#include "form/TorvexDlg.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"

namespace torvex {

using namespace res;

void CTorvexDlg::EnableSaveCommand() {
    m_state.caseHasFile = true;
    if (QAction* save = MenuAction(IDM_FILE_SAVE)) {
        save->setEnabled(true);
    }
}

void CTorvexDlg::ShowFileError(const QString& message) {
    if (m_fileSteps.showError) {
        m_fileSteps.showError(this, message);
    }
}

void CTorvexDlg::OnFileOpen() {
    UpdateData(true);
    // A changed case is saved or given up before the user looks for another; a cancel of the
    // question or of the file dialog is a cancelled Open, after which a complete case is
    // calculated as after any Open.
    const QString path =
        MayLeaveCase() && m_fileSteps.chooseOpenPath
            ? m_fileSteps.chooseOpenPath(this, LoadString(IDS_OPEN_CAPTION), m_state.caseFolder)
            : QString();
    if (path.isEmpty()) {
        Operate([this] { m_model.Calculate(); });
        return;
    }
    OpenCase(path);
}

void CTorvexDlg::OpenDroppedCase(const QString& path) {
    if (MayLeaveCase())
        OpenCase(path);
}

void CTorvexDlg::OpenCase(const QString& path) {
    UpdateData(true);
    RememberCaseFolder(path);
    // A file that cannot be read leaves the form, the current case and Save as they were,
    // so a later Save never writes over a file that was not a case.
    const auto bytes = ReadCaseBytes(path);
    if (!bytes) {
        return;
    }
    Expected<void, OpenRefused> opened;
    Operate([&] { opened = m_model.Open(*bytes); });
    if (!opened) {
        // Without a single field end the bytes are no case; opening them would only make the
        // file the target of the next Save.
        const std::optional<CaseFileError>& fault = opened.error().fault;
        ShowFileError(fault ? CaseNotReadMessage(path, *fault, m_resources)
                            : EmptyCaseMessage(path, m_resources));
        return;
    }
    EnableSaveCommand();
    m_state.currentCasePath = path;
}

Expected<void, CaseFileError> CTorvexDlg::ReplayCase(std::span<const std::string> fields) {
    Expected<void, CaseFileError> opened;
    Operate([&] { opened = m_model.OpenFields(fields); });
    return opened;
}

void CTorvexDlg::RememberCaseFolder(const QString& path) {
    m_state.caseFolder = QFileInfo(path).absolutePath();
}

void CTorvexDlg::OnFileSave() {
    UpdateData(true);
    WriteCaseFile();
    UpdateData(false);
}

void CTorvexDlg::OnFileSaveAs() {
    UpdateData(true);
    const QString path =
        m_fileSteps.chooseSavePath
            ? m_fileSteps.chooseSavePath(this, LoadString(IDS_SAVE_AS_CAPTION), m_state.caseFolder)
            : QString();
    if (!path.isEmpty()) {
        RememberCaseFolder(path);
        m_state.currentCasePath = path;
        WriteCaseFile();
        EnableSaveCommand();
    }
    UpdateData(false);
}

void CTorvexDlg::WriteCaseFile() {
    UpdateData(true);
    const QString& path = m_state.currentCasePath;
    if (!path.isEmpty()) {
        const auto image = m_model.SaveBytes();
        if (!image) {
            ShowFileError(CaseNotSavedMessage(path, image.error(), m_resources));
        } else if (const auto saved = SaveCaseFileImage(path, *image); !saved) {
            ShowFileError(FileFailureMessage(saved.error(), m_resources));
        } else {
            Operate([this] { m_model.NoteSaved(); });
        }
    }
    UpdateData(false);
}

std::optional<std::vector<unsigned char>> CTorvexDlg::ReadCaseBytes(const QString& path) {
    const auto bytes = ReadCaseFileStart(path);
    if (!bytes) {
        ShowFileError(FileFailureMessage(bytes.error(), m_resources));
        return std::nullopt;
    }
    const QByteArray& data = *bytes;
    return std::vector<unsigned char>(data.begin(), data.end());
}

}  // namespace torvex
