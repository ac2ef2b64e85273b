// File > Open, Save, Save As: case files written from and replayed into the form.
#include <QAction>
#include <QFileInfo>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <optional>
#include <string>
#include <vector>

#include "casefile/CaseFileCodec.h"
#include "casefile/CaseRecord.h"
#include "casefile/Utf.h"
#include "engine/CaseInputs.h"
#include "engine/InputReadyMask.h"
#include "form/CaseFileStorage.h"
#include "form/FileMessages.h"
#include "form/TorvexDlg.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"

namespace torvex {

using namespace res;

namespace {

using Handler = void (CTorvexDlg::*)();

// The selection handler that runs after a list's field is restored, by case-file field number.
// The graph quantity lists (IDC_SPEED_GRAPH_UNIT, IDC_TORQUE_GRAPH_UNIT) only set the selection.
struct ReplayHandler {
    int field;
    Handler handler;
};

// The display unit a field restores, with the routine that relabels the form for it.
struct UnitReplay {
    int field;
    int DisplayUnits::*current;
    int DisplayUnits::*previous;
    Handler apply;
};

}  // namespace

void CTorvexDlg::EnableSaveCommand() {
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
    const QString path =
        m_fileSteps.chooseOpenPath
            ? m_fileSteps.chooseOpenPath(this, LoadString(IDS_OPEN_CAPTION), m_state.caseFolder)
            : QString();
    // A changed case is saved or given up before another replaces it; a cancel is a cancelled
    // Open.
    if (path.isEmpty() || !MayLeaveCase()) {
        FinishCaseOpen();
        return;
    }
    OpenCase(path);
}

void CTorvexDlg::OpenCase(const QString& path) {
    UpdateData(true);
    RememberCaseFolder(path);
    // A file that cannot be read leaves the form, the current case and Save as they were,
    // so a later Save never writes over a file that was not a case.
    const auto fields = ReadCaseFields(path);
    if (!fields) {
        return;
    }
    if (const auto replayed = ReplayCase(*fields); !replayed) {
        ShowFileError(CaseNotReadMessage(path, replayed.error(), m_resources));
        return;
    }
    EnableSaveCommand();
    m_state.currentCasePath = path;
    NoteCaseUnchanged();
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
        const CaseRecord record = CurrentRecord();
        const auto image = EncodeCaseFile(CaptureCaseTexts(record));
        if (!image) {
            ShowFileError(CaseNotSavedMessage(path, image.error(), m_resources));
        } else if (const auto saved = SaveCaseFileImage(path, *image); !saved) {
            ShowFileError(FileFailureMessage(saved.error(), m_resources));
        } else {
            m_savedCase = SnapshotOf(record);
        }
    }
    UpdateData(false);
}

std::optional<std::vector<std::string>> CTorvexDlg::ReadCaseFields(const QString& path) {
    const auto bytes = ReadCaseFileStart(path);
    if (!bytes) {
        ShowFileError(FileFailureMessage(bytes.error(), m_resources));
        return std::nullopt;
    }
    const QByteArray& data = *bytes;
    auto fields = DecodeCaseFile(
        std::span<const unsigned char>(reinterpret_cast<const unsigned char*>(data.constData()),
                                       static_cast<std::size_t>(data.size())));
    if (!fields) {
        ShowFileError(CaseNotReadMessage(path, fields.error(), m_resources));
        return std::nullopt;
    }
    // An empty file, or one without a single field end, is no case; opening it would only make
    // it the target of the next Save.
    if (fields->empty()) {
        ShowFileError(EmptyCaseMessage(path, m_resources));
        return std::nullopt;
    }
    return std::move(*fields);
}

Expected<void, CaseFileError> CTorvexDlg::ReplayCase(std::span<const std::string> fields) {
    // Every field is checked before the first one reaches the form, so a case that is refused
    // leaves the form unchanged.
    if (const auto checked = ApplyCaseFields(fields, CaseRecord{}); !checked) {
        return Unexpected(checked.error());
    }
    // The form takes another case's inputs: what it shows was calculated for others.
    MarkResultsOutOfDate();
    {
        // The lists' handlers run as each field comes in, but nothing is calculated until the
        // whole case, units included, is in the form: a calculation in between would write its
        // pulse commands back into inputs that the next one reads.
        const QScopedValueRollback replaying(m_replayingCase, true);
        for (std::size_t field = 0; field < fields.size(); ++field) {
            ReplayCaseField(static_cast<int>(field), fields[field]);
            UpdateData(false);
        }
    }
    FinishCaseOpen();
    // The mask the case restored may count a mechanism although the case chose none.
    if (Selection(IDC_MECHANISM) < 0)
        SetReady(ReadyBit::Mechanism, false);
    RefreshInputFeedback();
    return {};
}

void CTorvexDlg::ReplayCaseField(int field, const std::string& text) {
    static constexpr ReplayHandler kReplayHandlers[] = {
        {CaseFieldOf("IDC_MOTOR_MODEL"), &CTorvexDlg::OnCbnSelchangeMotorModel},
        {CaseFieldOf("IDC_RED1_TYPE"), &CTorvexDlg::OnCbnSelchangeRed1Type},
        {CaseFieldOf("IDC_RED1_MASS_MODE"), &CTorvexDlg::OnCbnSelchangeRed1MassMode},
        {CaseFieldOf("IDC_RED2_TYPE"), &CTorvexDlg::OnCbnSelchangeRed2Type},
        {CaseFieldOf("IDC_RED2_MASS_MODE"), &CTorvexDlg::OnCbnSelchangeRed2MassMode},
        {CaseFieldOf("IDC_MECHANISM"), &CTorvexDlg::OnCbnSelchangeMechanism},
        {CaseFieldOf("IDC_FRICTION_MODE"), &CTorvexDlg::OnCbnSelchangeFrictionMode},
        {CaseFieldOf("IDC_MECH_MASS_MODE"), &CTorvexDlg::OnCbnSelchangeMechMassMode},
        {CaseFieldOf("IDC_MOTION_BASIS"), &CTorvexDlg::OnCbnSelchangeMotionBasis},
        {CaseFieldOf("IDC_SPEED_UNIT"), &CTorvexDlg::OnCbnSelchangeSpeedUnit},
        {CaseFieldOf("IDC_ACCEL_MODE"), &CTorvexDlg::OnCbnSelchangeAccelMode},
        {CaseFieldOf("IDC_ACCEL_UNIT"), &CTorvexDlg::OnCbnSelchangeAccelUnit},
        {CaseFieldOf("IDC_DISTANCE_UNIT"), &CTorvexDlg::OnCbnSelchangeDistanceUnit},
        {CaseFieldOf("IDC_DIRECTION"), &CTorvexDlg::OnCbnSelchangeDirection},
    };
    static constexpr UnitReplay kUnitReplays[] = {
        {kSpeedUnitField, &DisplayUnits::speed, &DisplayUnits::previousSpeed,
         &CTorvexDlg::ApplySpeedUnit},
        {kTorqueUnitField, &DisplayUnits::torque, &DisplayUnits::previousTorque,
         &CTorvexDlg::ApplyTorqueUnit},
        {kAngleUnitField, &DisplayUnits::angle, &DisplayUnits::previousAngle,
         &CTorvexDlg::ApplyAngleUnit},
    };

    if (field < static_cast<int>(kCaseInputs.size())) {
        const CaseInput& input = kCaseInputs[static_cast<std::size_t>(field)];
        const int id = ControlId(input.control);
        if (input.text) {
            Text(id) = QString::fromStdString(Latin1ToUtf8(text));
            return;
        }
        Select(id, CaseFieldIndex(text));
        for (const ReplayHandler& entry : kReplayHandlers) {
            if (entry.field == field) {
                (this->*entry.handler)();
            }
        }
        return;
    }
    if (field == kMaskField) {
        m_state.inputReadyMask = static_cast<unsigned>(CaseFieldIndex(text));
        return;
    }
    for (const UnitReplay& unit : kUnitReplays) {
        if (unit.field == field) {
            const int value = CaseFieldIndex(text);
            m_state.displayUnits.*unit.current = value;
            m_state.displayUnits.*unit.previous = value;
            (this->*unit.apply)();
        }
    }
}

void CTorvexDlg::FinishCaseOpen() {
    if (m_state.inputReadyMask == INPUT_READY_ALL) {
        EnableControl(IDC_CALCULATE, true);
        OnBnClickedCalculate();
    } else {
        EnableControl(IDC_CALCULATE, false);
        EnableControl(IDC_UPDATE, false);
    }
}

}  // namespace torvex
