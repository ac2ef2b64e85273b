// Painting of the main dialog: mechanism view, verdict mark and colours, logo, context menu.
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include "dialog/DialogUnits.h"
#include "form/FormPictures.h"
#include "form/MechanismLayout.h"
#include "form/TorvexDlg.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"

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

const QColor kRed(255, 0, 0);
const QColor kOrange(255, 127, 39);
const QColor kBlue(0, 0, 255);

QColor VerdictColour(const VerdictColourRule& rule, unsigned flags) {
    if (flags & rule.redBit)
        return kRed;
    if (flags & rule.orangeBit)
        return kOrange;
    return kBlue;
}

constexpr int kMechanismPicturePixels = 150;

}  // namespace

void CTorvexDlg::RefreshMechanismView(bool mechanismChosen) {
    const std::optional<Mechanism> mechanism = MechanismOfIndex(Selection(IDC_MECHANISM));
    if (!mechanism) {
        ShowMechanismPicture(0);
        SetReady(ReadyBit::Mechanism, false);
        return;
    }
    const bool vertical = IsVertical(*mechanism);
    ShowMechanismPicture(layout::kMechanismPictures[static_cast<std::size_t>(IndexOf(mechanism))]);
    for (int id : layout::kVerticalRows)
        ShowControl(id, vertical);
    // A repaint must not blank the self-weight torque that the last calculation showed.
    if (mechanismChosen)
        Text(IDC_R_GRAVITY_TORQUE) = vertical ? QString() : u"0.0"_s;
    m_state.sizing.profile.verticalMechanism = vertical ? 1 : 0;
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

void CTorvexDlg::RederiveVerdictMark() {
    QString& text = Text(IDC_VERDICT_TEXT);
    QString& mark = Text(IDC_VERDICT_MARK);
    // A usable verdict reads "usable" again on every later paint, so that text keeps "OK" too.
    const QString usable = LoadString(IDS_USABLE);
    if (text.isEmpty() || text == usable) {
        text = usable;
        mark = u"OK"_s;
    } else if (text == LoadString(IDS_TORQUE_CAUTION)) {
        mark = u"!?"_s;
    } else {
        mark = u"NG"_s;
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

void CTorvexDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    RefreshMechanismView(false);
    if (auto* mark = qobject_cast<QLabel*>(Control(IDC_VERDICT_MARK)))
        mark->setFont(m_verdictFont);
    RederiveVerdictMark();
    RefreshVerdictColours();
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
