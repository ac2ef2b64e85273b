#include "form/TorvexDlg.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "engine/SizingCase.h"
#include "form/DialogUnits.h"
#include "form/FormPictures.h"
#include "form/GraphFrame.h"
#include "form/LabelSpace.h"
#include "form/PlainTextBox.h"
#include "form/TextFit.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "res/Pictures.h"
#include "res/ResourceIds.h"

namespace torvex {

using namespace res;
using namespace Qt::StringLiterals;

namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr bool IsEditKind(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ReadOnlyEdit ||
           kind == ControlKind::MultiLineEdit;
}

Qt::Alignment AlignmentOf(Align align) {
    switch (align) {
        case Align::Centre:
            return Qt::AlignHCenter;
        case Align::Right:
            return Qt::AlignRight;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

using Handler = void (CTorvexDlg::*)();

struct ControlHandler {
    int id;
    Handler handler;
};

// Selection changes made by the user.
constexpr ControlHandler kSelectionHandlers[] = {
    {IDC_MOTOR_MODEL, &CTorvexDlg::OnCbnSelchangeMotorModel},
    {IDC_RED1_TYPE, &CTorvexDlg::OnCbnSelchangeRed1Type},
    {IDC_RED2_TYPE, &CTorvexDlg::OnCbnSelchangeRed2Type},
    {IDC_RED1_MASS_MODE, &CTorvexDlg::OnCbnSelchangeRed1MassMode},
    {IDC_RED2_MASS_MODE, &CTorvexDlg::OnCbnSelchangeRed2MassMode},
    {IDC_MECHANISM, &CTorvexDlg::OnCbnSelchangeMechanism},
    {IDC_FRICTION_MODE, &CTorvexDlg::OnCbnSelchangeFrictionMode},
    {IDC_MECH_MASS_MODE, &CTorvexDlg::OnCbnSelchangeMechMassMode},
    {IDC_MOTION_BASIS, &CTorvexDlg::OnCbnSelchangeMotionBasis},
    {IDC_ACCEL_MODE, &CTorvexDlg::OnCbnSelchangeAccelMode},
    {IDC_SPEED_UNIT, &CTorvexDlg::OnCbnSelchangeSpeedUnit},
    {IDC_ACCEL_UNIT, &CTorvexDlg::OnCbnSelchangeAccelUnit},
    {IDC_DISTANCE_UNIT, &CTorvexDlg::OnCbnSelchangeDistanceUnit},
    {IDC_DIRECTION, &CTorvexDlg::OnCbnSelchangeDirection},
    {IDC_SPEED_GRAPH_UNIT, &CTorvexDlg::OnCbnSelchangeSpeedGraphUnit},
    {IDC_TORQUE_GRAPH_UNIT, &CTorvexDlg::OnCbnSelchangeTorqueGraphUnit},
};

// Edits by the user (typing, cut, paste, delete).
constexpr ControlHandler kEditHandlers[] = {
    {IDC_MECH_FIELD5, &CTorvexDlg::OnEnUpdateMechField5},
    {IDC_SPEED, &CTorvexDlg::OnEnUpdateSpeed},
    {IDC_ACCEL, &CTorvexDlg::OnEnUpdateAccel},
    {IDC_DECEL_RATIO, &CTorvexDlg::OnEnUpdateDecelRatio},
    {IDC_DISTANCE, &CTorvexDlg::OnEnUpdateDistance},
    {IDC_RED1_IN, &CTorvexDlg::OnEnUpdateRed1In},
    {IDC_RED1_OUT, &CTorvexDlg::OnEnUpdateRed1Out},
    {IDC_RED2_IN, &CTorvexDlg::OnEnUpdateRed2In},
    {IDC_RED2_OUT, &CTorvexDlg::OnEnUpdateRed2Out},
    {IDC_RED1_EFFICIENCY, &CTorvexDlg::OnEnUpdateRed1Efficiency},
    {IDC_RED2_EFFICIENCY, &CTorvexDlg::OnEnUpdateRed2Efficiency},
};

constexpr ControlHandler kButtonHandlers[] = {
    {IDC_CALCULATE, &CTorvexDlg::OnBnClickedCalculate},
    {IDC_UPDATE, &CTorvexDlg::OnBnClickedUpdate},
};

// Menu commands of menu 135.
constexpr ControlHandler kCommandHandlers[] = {
    {IDM_FILE_OPEN, &CTorvexDlg::OnFileOpen},
    {IDM_FILE_SAVE, &CTorvexDlg::OnFileSave},
    {IDM_FILE_SAVE_AS, &CTorvexDlg::OnFileSaveAs},
    {IDM_FILE_PRINT, &CTorvexDlg::OnFilePrint},
    {IDM_APP_EXIT, &CTorvexDlg::OnAppExit},
    {IDM_EDIT_CUT, &CTorvexDlg::OnEditCut},
    {IDM_EDIT_COPY, &CTorvexDlg::OnEditCopy},
    {IDM_EDIT_PASTE, &CTorvexDlg::OnEditPaste},
    {IDM_EDIT_CLEAR, &CTorvexDlg::OnEditClear},
    {IDM_UNIT_SPEED_MIN1, &CTorvexDlg::OnSpeedUnitMin1},
    {IDM_UNIT_SPEED_RPM, &CTorvexDlg::OnSpeedUnitRpm},
    {IDM_UNIT_SPEED_RADS, &CTorvexDlg::OnSpeedUnitRadPerSec},
    {IDM_UNIT_TORQUE_NM, &CTorvexDlg::OnTorqueUnitNm},
    {IDM_UNIT_TORQUE_KGFCM, &CTorvexDlg::OnTorqueUnitKgfcm},
    {IDM_UNIT_ANGLE_DEGREE, &CTorvexDlg::OnAngleUnitDegree},
    {IDM_UNIT_ANGLE_RAD, &CTorvexDlg::OnAngleUnitRad},
    {IDM_LANG_JAPANESE, &CTorvexDlg::OnLanguageJapanese},
    {IDM_LANG_ENGLISH, &CTorvexDlg::OnLanguageEnglish},
    {IDM_HELP_MANUAL, &CTorvexDlg::OnHelpManual},
    {IDM_APP_ABOUT, &CTorvexDlg::OnAppAbout},
};

template <std::size_t N>
Handler FindHandler(const ControlHandler (&table)[N], int id) {
    for (const ControlHandler& entry : table)
        if (entry.id == id)
            return entry.handler;
    return nullptr;
}

// The multi-line edit shows line breaks as "\n"; its member keeps the "\r\n" of the texts.
QString FromEditLines(QString text) {
    return text.replace(QLatin1Char('\n'), u"\r\n"_s);
}
QString ToEditLines(QString text) {
    return text.replace(u"\r\n"_s, u"\n"_s);
}

}  // namespace

CTorvexDlg::CTorvexDlg(ProgramState& state, const res::ResourceSet& resources, QWidget* parent)
    : QDialog(parent), m_state(state), m_resources(resources) {
    m_state.ResetForNewDialog();
    m_hIcon = res::LoadIcon(IDR_MAINFRAME);  // every rendering size, for title bar and task bar
    m_verdictFont = QFont(QStringLiteral("IPAPGothic"));
    m_verdictFont.setPixelSize(kVerdictFontPixels);
    CreateControls();
    CreateMenu();
    ConnectHandlers();
    OnInitDialog();
}

CTorvexDlg::~CTorvexDlg() = default;

QString CTorvexDlg::LoadString(int id) const {
    return m_resources.string ? FromUtf8(m_resources.string(id)) : QString();
}

void CTorvexDlg::CreateControls() {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    m_client = new QWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // A resource set without the main dialog gives an empty window rather than a crash.
    if (!m_resources.mainDialog)
        return;

    const DialogTemplate& dialog = *m_resources.mainDialog;
    setWindowTitle(FromUtf8(dialog.caption));
    QFont font(FromUtf8(dialog.fontFace));
    font.setPixelSize(FontPixels(dialog.fontPoints));
    setFont(font);
    m_client->setFixedSize(DialogUnitsToPixels(dialog.width, dialog.height));
    for (const ControlTemplate& row : dialog.controls) {
        QWidget* widget = CreateControl(row);
        if (row.id == IDC_STATIC)
            continue;
        widget->setObjectName(FromUtf8(row.name));
        m_controls.insert(row.id, widget);
        m_idsByName.insert(FromUtf8(row.name), row.id);
        if (row.textBound || IsEditKind(row.kind) || row.kind == ControlKind::ComboDropDown)
            m_texts.insert(row.id, BoundText{widget, QString()});
    }
}

QWidget* CTorvexDlg::CreateControl(const ControlTemplate& row) {
    const QString text = FromUtf8(row.text);
    const QRect rect =
        DialogRect(row.x, row.y, LabelWidthUnits(*m_resources.mainDialog, row), row.h);
    QWidget* widget = nullptr;
    switch (row.kind) {
        case ControlKind::Static: {
            auto* label = new QLabel(text, m_client);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(AlignmentOf(row.align) | Qt::AlignTop);
            widget = label;
            break;
        }
        case ControlKind::Edit:
        case ControlKind::ReadOnlyEdit: {
            auto* edit = new QLineEdit(m_client);
            edit->setReadOnly(row.kind == ControlKind::ReadOnlyEdit);
            edit->setAlignment(AlignmentOf(row.align) | Qt::AlignVCenter);
            edit->setTextMargins(1, 0, 1, 0);
            widget = edit;
            break;
        }
        case ControlKind::MultiLineEdit: {
            auto* edit = new PlainTextBox(m_client);
            edit->setTabChangesFocus(true);
            widget = edit;
            break;
        }
        case ControlKind::ComboDropDown:
        case ControlKind::ComboDropList: {
            auto* combo = new QComboBox(m_client);
            for (std::string_view item : row.items)
                combo->addItem(FromUtf8(item));
            if (row.kind == ControlKind::ComboDropDown) {
                combo->setEditable(true);
                combo->setInsertPolicy(QComboBox::NoInsert);
                combo->setCompleter(nullptr);
                combo->lineEdit()->installEventFilter(this);
            }
            combo->setCurrentIndex(-1);
            combo->setMaxVisibleItems(15);
            widget = combo;
            break;
        }
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton: {
            auto* button = new QPushButton(text, m_client);
            button->setAutoDefault(false);
            widget = button;
            break;
        }
        case ControlKind::GroupBox:
            widget = new QGroupBox(text, m_client);
            break;
        case ControlKind::Picture: {
            auto* picture = new QLabel(m_client);
            picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (row.picture != 0)
                picture->setPixmap(LoadPicture(row.picture, rect.size()));
            widget = picture;
            break;
        }
        case ControlKind::Frame: {
            auto* frame = new GraphFrame(m_client);
            widget = frame;
            break;
        }
    }
    widget->setGeometry(PlacedRect(row.kind, rect));
    if (auto* list = qobject_cast<QComboBox*>(widget))
        FitListWidth(list);
    else
        FitTextWidth(widget, text);
    if (row.kind == ControlKind::GroupBox)
        widget->lower();
    widget->setVisible(!row.hidden);
    widget->setEnabled(!row.disabled);
    return widget;
}

void CTorvexDlg::CreateMenu() {
    m_menuBar = new QMenuBar(this);
    layout()->setMenuBar(m_menuBar);
    std::array<QMenu*, 4> popups{};
    for (std::size_t i = 0; i < m_resources.menu.size(); ++i) {
        const MenuEntry& entry = m_resources.menu[i];
        if (entry.depth < 0 || entry.depth >= static_cast<int>(popups.size()))
            continue;
        const auto depth = static_cast<std::size_t>(entry.depth);
        QMenu* parent = depth == 0 ? nullptr : popups[depth - 1];
        if (depth > 0 && !parent)
            continue;
        const QString text = FromUtf8(entry.text);
        if (entry.command == 0 && text.isEmpty()) {
            if (parent)
                parent->addSeparator();
        } else if (entry.command == 0) {
            popups[depth] = depth == 0 ? m_menuBar->addMenu(text) : parent->addMenu(text);
        } else if (parent) {
            QAction* action = parent->addAction(text);
            const int command = entry.command;
            connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
            m_actions.insert(command, action);
        }
    }
}

void CTorvexDlg::RunCommand(int command) {
    if (const Handler handler = FindHandler(kCommandHandlers, command))
        (this->*handler)();
}

void CTorvexDlg::ConnectHandlers() {
    for (auto it = m_controls.cbegin(); it != m_controls.cend(); ++it) {
        const int id = it.key();
        if (auto* combo = qobject_cast<QComboBox*>(it.value())) {
            if (const Handler handler = FindHandler(kSelectionHandlers, id))
                connect(combo, &QComboBox::activated, this, [this, handler] {
                    if (!InTransfer())
                        (this->*handler)();
                });
        } else if (auto* edit = qobject_cast<QLineEdit*>(it.value())) {
            if (const Handler handler = FindHandler(kEditHandlers, id))
                connect(edit, &QLineEdit::textEdited, this, [this, handler] {
                    if (!InTransfer())
                        (this->*handler)();
                });
        } else if (auto* button = qobject_cast<QPushButton*>(it.value())) {
            if (id == IDCANCEL)
                connect(button, &QPushButton::clicked, this, &QDialog::reject);
            else if (const Handler handler = FindHandler(kButtonHandlers, id))
                connect(button, &QPushButton::clicked, this,
                        [this, handler] { (this->*handler)(); });
        }
    }
}

void CTorvexDlg::OnInitDialog() {
    if (!m_hIcon.isNull())
        setWindowIcon(m_hIcon);
    Text(IDC_MOTOR_MODEL) = LoadString(IDS_SELECT_MOTOR);
    for (int id : {IDC_RED1_TYPE, IDC_RED2_TYPE, IDC_RED1_MASS_MODE, IDC_RED2_MASS_MODE})
        Select(id, 0);
    Text(IDC_RED1_EFFICIENCY) = u"90"_s;
    Text(IDC_RED2_EFFICIENCY) = u"90"_s;
    for (int id : {IDC_FRICTION_MODE, IDC_ACCEL_MODE, IDC_DIRECTION, IDC_MOTION_BASIS})
        Select(id, 0);
    Text(IDC_FRICTION_UNIT) = u"N"_s;
    Text(IDC_MECH_FIELD4_UNIT) = u"kgcm^2"_s;
    Text(IDC_DECEL_RATIO) = u"100"_s;
    Text(IDC_MECH_FIELD7) = u"90"_s;
    for (int id : {IDC_R_EXT_TORQUE_UNIT, IDC_R_ACCEL_TORQUE_UNIT, IDC_R_FRICTION_TORQUE_UNIT,
                   IDC_R_GRAVITY_TORQUE_UNIT, IDC_R_TOTAL_TORQUE_UNIT})
        Text(id) = u"Nm"_s;
    Text(IDC_R_MAX_SPEED_UNIT) = u"min-1"_s;
    Text(IDC_RESOLUTION) = u"1000"_s;
    Text(IDC_PPS_UNIT) = u"100"_s;
    Select(IDC_SPEED_GRAPH_UNIT, 0);
    Select(IDC_TORQUE_GRAPH_UNIT, 0);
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
    RefreshVerdictColours();
}

// ---- Controls ---------------------------------------------------------------------------------

QWidget* CTorvexDlg::Control(int id) const {
    return m_controls.value(id, nullptr);
}
QComboBox* CTorvexDlg::Combo(int id) const {
    return qobject_cast<QComboBox*>(Control(id));
}
QLineEdit* CTorvexDlg::Edit(int id) const {
    return qobject_cast<QLineEdit*>(Control(id));
}

GraphFrame* CTorvexDlg::Graph(GraphKind kind) const {
    return qobject_cast<GraphFrame*>(
        Control(kind == GraphKind::Speed ? IDC_SPEED_GRAPH : IDC_TORQUE_GRAPH));
}

int CTorvexDlg::ControlId(std::string_view name) const {
    return m_idsByName.value(FromUtf8(name), -1);
}

QAction* CTorvexDlg::MenuAction(int command) const {
    return m_actions.value(command, nullptr);
}

void CTorvexDlg::ShowControl(int id, bool shown) {
    if (QWidget* widget = Control(id))
        widget->setVisible(shown);
}

void CTorvexDlg::EnableControl(int id, bool enabled) {
    if (QWidget* widget = Control(id))
        widget->setEnabled(enabled);
}

int CTorvexDlg::Selection(int id) const {
    const QComboBox* combo = Combo(id);
    return combo ? combo->currentIndex() : -1;
}

void CTorvexDlg::Select(int id, int index) {
    QComboBox* combo = Combo(id);
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    const bool valid = index >= 0 && index < combo->count();
    combo->setCurrentIndex(valid ? index : -1);
}

void CTorvexDlg::FillList(int id, const QStringList& items) {
    QComboBox* combo = Combo(id);
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(items);
    combo->setCurrentIndex(-1);
    FitListWidth(combo);
}

// ---- Text transfer ----------------------------------------------------------------------------

QString& CTorvexDlg::Text(int id) {
    auto it = m_texts.find(id);
    if (it == m_texts.end()) {
        m_noText.clear();
        return m_noText;
    }
    return it->member;
}

const QString& CTorvexDlg::Text(int id) const {
    auto it = m_texts.constFind(id);
    return it == m_texts.cend() ? m_noText : it->member;
}

QString CTorvexDlg::ReadControlText(int id) const {
    const QWidget* widget = Control(id);
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->currentText();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* lines = qobject_cast<const QPlainTextEdit*>(widget))
        return FromEditLines(lines->toPlainText());
    return QString();
}

void CTorvexDlg::WriteControlText(int id, const QString& text) {
    QWidget* widget = Control(id);
    const QSignalBlocker blocker(widget);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(text);
        edit->setCursorPosition(0);
        FitTextWidth(edit, text);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The first item that begins with the text is selected; otherwise the text goes into
        // the edit part and the list has no selection.
        for (int i = 0; i < combo->count(); ++i) {
            if (combo->itemText(i).startsWith(text, Qt::CaseInsensitive)) {
                combo->setCurrentIndex(i);
                return;
            }
        }
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(text);
        FitTextWidth(label, text);
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        lines->setPlainText(ToEditLines(text));
    }
}

void CTorvexDlg::UpdateData(bool save) {
    ++(save ? m_redraws.saveTransfers : m_redraws.writeTransfers);
    ++m_transferDepth;
    for (auto it = m_texts.begin(); it != m_texts.end(); ++it) {
        const QString shown = ReadControlText(it.key());
        if (save)
            it->member = shown;
        else if (shown != it->member)
            WriteControlText(it.key(), it->member);
    }
    --m_transferDepth;
}

SizingCase CTorvexDlg::CaptureCase() const {
    SizingCase form;
    for (const CaseField& field : kCaseFields) {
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

bool CTorvexDlg::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the motor model's text part neither picks an item nor runs a handler.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace torvex
