#include "form/TorvexDlg.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>

#include "base/qt/Utf8Text.h"
#include "dialog/DialogUnits.h"
#include "dialog/GraphFrame.h"
#include "engine/CaseInputs.h"
#include "engine/SizingCase.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/Pictures.h"
#include "res/ResourceIds.h"

namespace torvex {

using namespace res;
using namespace Qt::StringLiterals;

namespace {

// The verdict mark's 36-point font at 96 dpi.
constexpr int kVerdictFontPixels = FontPixels(36);

constexpr Qt::WindowFlags kMainWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

}  // namespace

CTorvexDlg::CTorvexDlg(ProgramState& state, const res::ResourceSet& resources, QWidget* parent)
    : TemplateDialog(parent, kMainWindowFlags), m_state(state), m_resources(resources) {
    m_state.ResetForNewDialog();
    m_hIcon = res::LoadIcon(IDR_MAINFRAME);  // rendered at each size the window system asks for
    m_verdictFont = QFont(QStringLiteral("IPAPGothic"));
    m_verdictFont.setPixelSize(kVerdictFontPixels);
    BuildFromTemplate(m_resources.mainDialog, m_resources.menu, DefaultButton::None);
    ConnectHandlers();
    ConnectResultsFreshness();
    OnInitDialog();
    NoteCaseUnchanged();  // a fresh form holds nothing to lose
}

CTorvexDlg::~CTorvexDlg() = default;

QString CTorvexDlg::LoadString(int id) const {
    return m_resources.string ? FromUtf8(m_resources.string(id)) : QString();
}

void CTorvexDlg::OnInitDialog() {
    if (!m_hIcon.isNull())
        setWindowIcon(m_hIcon);
    Text(IDC_MOTOR_MODEL) = LoadString(IDS_SELECT_MOTOR);
    // The inputs of a new case: its texts, and the lists that start with an item chosen.
    for (const CaseInput& input : kCaseInputs) {
        const int id = ControlId(input.control);
        if (input.text && !input.defaultText.empty())
            Text(id) = FromUtf8(input.defaultText);
        else if (input.selection && input.defaultSelection >= 0)
            Select(id, input.defaultSelection);
    }
    Text(IDC_FRICTION_UNIT) = u"N"_s;
    Text(IDC_MECH_FIELD4_UNIT) = u"kgcm^2"_s;
    for (int id : {IDC_R_EXT_TORQUE_UNIT, IDC_R_ACCEL_TORQUE_UNIT, IDC_R_FRICTION_TORQUE_UNIT,
                   IDC_R_GRAVITY_TORQUE_UNIT, IDC_R_TOTAL_TORQUE_UNIT})
        Text(id) = u"Nm"_s;
    Text(IDC_R_MAX_SPEED_UNIT) = u"min-1"_s;
    Text(IDC_UNIT_SPEED_CAPTION) = LoadString(IDS_UNIT_SPEED_CAPTION);
    Text(IDC_UNIT_SPEED) = u"min-1"_s;
    Text(IDC_UNIT_TORQUE_CAPTION) = LoadString(IDS_UNIT_TORQUE_CAPTION);
    Text(IDC_UNIT_TORQUE) = u"Nm"_s;
    Text(IDC_UNIT_ANGLE_CAPTION) = LoadString(IDS_UNIT_ANGLE_CAPTION);
    Text(IDC_UNIT_ANGLE) = u"degree"_s;
    UpdateData(false);
    if (QAction* save = MenuAction(IDM_FILE_SAVE))
        save->setEnabled(false);
    PrepareLogo();
    if (auto* mark = qobject_cast<QLabel*>(Control(IDC_VERDICT_MARK)))
        mark->setFont(m_verdictFont);
    RefreshResultColours();
    RefreshInputFeedback();
}

GraphFrame* CTorvexDlg::Graph(GraphKind kind) const {
    return qobject_cast<GraphFrame*>(
        Control(kind == GraphKind::Speed ? IDC_SPEED_GRAPH : IDC_TORQUE_GRAPH));
}

RedrawCounts CTorvexDlg::Redraws() const {
    RedrawCounts counts = m_redraws;
    counts.saveTransfers = Transfers().saves;
    counts.writeTransfers = Transfers().writes;
    return counts;
}

SizingCase CTorvexDlg::CaptureCase() const {
    SizingCase form;
    for (const CaseInput& field : kCaseInputs) {
        const int id = ControlId(field.control);
        if (field.selection)
            form.*field.selection = Selection(id);
        else
            form.*field.text = Text(id).toStdString();
    }
    return form;
}

// ---- Window events ----------------------------------------------------------------------------

void CTorvexDlg::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        RedrawSimulation();
}

void CTorvexDlg::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    RedrawSimulation();
}

void CTorvexDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    RedrawSimulation();
}

void CTorvexDlg::keyPressEvent(QKeyEvent* event) {
    // Enter does nothing (the dialog has no default button); Escape ends the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace torvex
