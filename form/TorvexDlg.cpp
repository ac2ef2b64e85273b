#include "form/TorvexDlg.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>

#include "base/qt/Utf8Text.h"
#include "dialog/DialogUnits.h"
#include "dialog/GraphFrame.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/Pictures.h"
#include "res/ResourceIds.h"
#include "res/VerdictMessages.h"
#include "simulation/GraphGeometry.h"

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
    : CTorvexDlg(
          state,
          std::make_unique<CaseModel>(state, res::VerdictMessagesOf(resources), GraphGeometries{}),
          nullptr, resources, parent) {}

CTorvexDlg::CTorvexDlg(ProgramState& state, CaseModel& model, const res::ResourceSet& resources,
                       QWidget* parent)
    : CTorvexDlg(state, nullptr, &model, resources, parent) {}

CTorvexDlg::CTorvexDlg(ProgramState& state, std::unique_ptr<CaseModel> ownModel, CaseModel* model,
                       const res::ResourceSet& resources, QWidget* parent)
    : TemplateDialog(parent, kMainWindowFlags),
      m_state(state),
      m_ownModel(std::move(ownModel)),
      m_model(model ? *model : *m_ownModel),
      m_resources(resources) {
    m_hIcon = res::LoadIcon(IDR_MAINFRAME);  // rendered at each size the window system asks for
    m_verdictFont = QFont(QStringLiteral("IPAPGothic"));
    m_verdictFont.setPixelSize(kVerdictFontPixels);
    BuildFromTemplate(m_resources.mainDialog, m_resources.menu, DefaultButton::None);
    // The model draws the motion on graphs of this dialog's size, in its words.
    m_model.UseMessages(res::VerdictMessagesOf(m_resources));
    m_model.UseGraphs({GraphGeometryOf(GraphKind::Speed), GraphGeometryOf(GraphKind::Torque)});
    ConnectHandlers();
    OnInitDialog();
    m_subscription = m_model.Subscribe([this](unsigned aspects) {
        if (m_operating > 0)
            m_pendingAspects |= aspects;
        else
            ShowModel(aspects);
    });
}

CTorvexDlg::~CTorvexDlg() {
    // The windows beside the dialog observe its model, which may go with the dialog: they go
    // first.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            delete child;
    m_model.Unsubscribe(m_subscription);
}

QString CTorvexDlg::LoadString(int id) const {
    return m_resources.string ? FromUtf8(m_resources.string(id)) : QString();
}

void CTorvexDlg::OnInitDialog() {
    if (!m_hIcon.isNull())
        setWindowIcon(m_hIcon);
    // The units of the mechanism's inputs before a mechanism is chosen.
    Text(IDC_FRICTION_UNIT) = u"N"_s;
    Text(IDC_MECH_FIELD4_UNIT) = u"kgcm^2"_s;
    Text(IDC_UNIT_SPEED_CAPTION) = LoadString(IDS_UNIT_SPEED_CAPTION);
    Text(IDC_UNIT_TORQUE_CAPTION) = LoadString(IDS_UNIT_TORQUE_CAPTION);
    Text(IDC_UNIT_ANGLE_CAPTION) = LoadString(IDS_UNIT_ANGLE_CAPTION);
    PrepareLogo();
    if (auto* mark = qobject_cast<QLabel*>(Control(IDC_VERDICT_MARK)))
        mark->setFont(m_verdictFont);
    // A new case has no file yet; a case shown again keeps the one it has.
    if (m_ownModel)
        m_state.caseHasFile = false;
    if (QAction* save = MenuAction(IDM_FILE_SAVE))
        save->setEnabled(m_state.caseHasFile);
    // Everything the case holds, as the model holds it.
    ShowModel(~0u);
}

GraphFrame* CTorvexDlg::Graph(GraphKind kind) const {
    return qobject_cast<GraphFrame*>(
        Control(kind == GraphKind::Speed ? IDC_SPEED_GRAPH : IDC_TORQUE_GRAPH));
}

GraphGeometry CTorvexDlg::GraphGeometryOf(GraphKind kind) const {
    const GraphFrame* frame = Graph(kind);
    const QSize size = frame ? frame->ClientSize() : QSize();
    return MakeGraphGeometry(size.width(), size.height());
}

RedrawCounts CTorvexDlg::Redraws() const {
    RedrawCounts counts = m_redraws;
    counts.saveTransfers = Transfers().saves;
    counts.writeTransfers = Transfers().writes;
    return counts;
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
