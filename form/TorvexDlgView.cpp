// The main dialog's look: mechanism view, verdict colours, logo, context menu.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>

#include "dialog/DialogUnits.h"
#include "form/FormPictures.h"
#include "form/MechanismLayout.h"
#include "form/TorvexDlg.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "res/VerdictColours.h"

namespace torvex {

using namespace res;
using namespace Qt::StringLiterals;

namespace {

// The text colour of a verdict-carrying control: red on its failure bit, orange on its caution
// bit (when the failure bit is clear), blue otherwise.
struct VerdictColourRule {
    int control;
    unsigned redBit;
    unsigned orangeBit;
};

constexpr VerdictColourRule kVerdictColours[] = {
    {IDC_R_INERTIA_RATIO, VerdictFlags::InertiaNG, 0},
    {IDC_R_TORQUE_RATIO, VerdictFlags::TorqueNG, VerdictFlags::TorqueCaution},
    {IDC_R_MAX_SPEED, VerdictFlags::SpeedNG, 0},
    {IDC_VERDICT_MARK, VerdictFlags::VerdictNG, VerdictFlags::VerdictCaution},
};

QColor VerdictColour(const VerdictColourRule& rule, unsigned flags) {
    if (flags & rule.redBit)
        return QColor(res::kFailingColour);
    if (flags & rule.orangeBit)
        return QColor(res::kCautionColour);
    return QColor(res::kPassingColour);
}

// The 150-pixel drawings are shown a little smaller, so that the picture with its sunken edge
// stays clear of the mechanism group's frame to its right (at 162 px, the picture at 21 px).
constexpr int kMechanismPicturePixels = 136;

}  // namespace

void CTorvexDlg::RefreshMechanismView() {
    const std::optional<Mechanism> mechanism = MechanismOfIndex(Selection(IDC_MECHANISM));
    if (!mechanism) {
        ShowMechanismPicture(0);
        return;
    }
    const bool vertical = IsVertical(*mechanism);
    ShowMechanismPicture(layout::kMechanismPictures[static_cast<std::size_t>(IndexOf(mechanism))]);
    for (int id : layout::kVerticalRows)
        ShowControl(id, vertical);
    Text(IDC_R_GRAVITY_TORQUE) = vertical ? QString() : u"0.0"_s;
    ShowConditionControls();
}

void CTorvexDlg::ShowConditionControls() {
    for (int id : layout::kConditionControls)
        ShowControl(id, true);
}

void CTorvexDlg::ShowMechanismPicture(int pictureId) {
    auto* label = qobject_cast<QLabel*>(Control(IDC_MECH_PICTURE));
    if (!label || pictureId == m_mechPictureId)
        return;
    m_mechPictureId = pictureId;
    m_mechPicture =
        pictureId == 0
            ? QPixmap()
            : LoadPicture(pictureId, QSize(kMechanismPicturePixels, kMechanismPicturePixels));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setLineWidth(1);
    label->setPixmap(m_mechPicture);
    // The holder takes the size of its picture, inside its sunken edge.
    label->resize(QSize(kMechanismPicturePixels, kMechanismPicturePixels) + QSize(2, 2));
}

void CTorvexDlg::RefreshVerdictColours() {
    for (const VerdictColourRule& rule : kVerdictColours) {
        QWidget* widget = Control(rule.control);
        if (!widget)
            continue;
        const QColor colour = VerdictColour(rule, m_state.sizing.verdictFlags);
        if (widget->palette().color(QPalette::Text) == colour &&
            widget->palette().color(QPalette::WindowText) == colour)
            continue;
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Text, colour);
        palette.setColor(QPalette::WindowText, colour);
        widget->setPalette(palette);
    }
}

void CTorvexDlg::PrepareLogo() {
    auto* logo = qobject_cast<QLabel*>(Control(IDC_LOGO));
    if (!logo)
        return;
    const QImage keyed = KeyOutLogo(LoadLogoImage(), palette().color(QPalette::Window).rgb());
    m_hLogoBitmap = QPixmap::fromImage(keyed);
    logo->setPixmap(m_hLogoBitmap);
    if (!m_hLogoBitmap.isNull())
        logo->resize(m_hLogoBitmap.size());
}

void CTorvexDlg::contextMenuEvent(QContextMenuEvent* event) {
    // The nearest thing to the window menu's About entry: a context menu on the dialog face.
    const QString about = LoadString(IDS_ABOUTBOX);
    if (about.isEmpty())
        return;
    QMenu menu(this);
    menu.addAction(about, this, [this] { OnSysCommand(IDM_ABOUTBOX); });
    menu.exec(event->globalPos());
}

void CTorvexDlg::OnSysCommand(int command) {
    if ((command & 0xFFF0) == IDM_ABOUTBOX)
        OnAppAbout();
}

}  // namespace torvex
