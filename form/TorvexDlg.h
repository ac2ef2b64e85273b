#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <span>
#include <string>
#include <string_view>

#include "form/FileCommandSteps.h"
#include "form/GuideLocations.h"
#include "form/ProgramState.h"
#include "form/RedrawCounts.h"
#include "res/Resources.h"
#include "simulation/GraphKind.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;

namespace torvex {
namespace layout {
struct ReducerControls;
struct TextValue;
}  // namespace layout

struct DriveSettings;
class GraphFrame;
struct GraphGeometry;
struct SizingCase;

// The main dialog: every control is built from the dialog template of the current resources,
// the menu bar from its menu. Handlers follow one frame: read all texts, act, write all texts.
class CTorvexDlg : public QDialog {
    Q_OBJECT

  public:
    CTorvexDlg(ProgramState& state, const res::ResourceSet& resources, QWidget* parent = nullptr);
    ~CTorvexDlg() override;

    // ---- Shared records and resources -------------------------------------------------------
    ProgramState& State() { return m_state; }
    const res::ResourceSet& Resources() const { return m_resources; }
    QString LoadString(int id) const;  // string table of the current language

    // The interface language the application runs the dialog in (1 Japanese, 2 English).
    int m_nLanguage = 1;

    // ---- Controls ---------------------------------------------------------------------------
    QWidget* Control(int id) const;  // nullptr when the template has no such control
    QComboBox* Combo(int id) const;
    QLineEdit* Edit(int id) const;
    GraphFrame* Graph(GraphKind kind) const;
    int ControlId(std::string_view name) const;  // -1 when unknown
    QAction* MenuAction(int command) const;      // nullptr when the menu has no such command
    QMenuBar* MenuBar() const { return m_menuBar; }

    void ShowControl(int id, bool shown);
    void EnableControl(int id, bool enabled);
    int Selection(int id) const;  // -1 for no selection or no such list
    void Select(int id, int index);
    void FillList(int id, const QStringList& items);  // empties the list, then adds the items

    // ---- Text transfer ----------------------------------------------------------------------
    // The member text of a text-bound control (an empty dummy for other ids).
    QString& Text(int id);
    const QString& Text(int id) const;
    // save = true: controls to members; false: members to controls, touching only texts that
    // differ, with the controls' notifications ignored while it runs.
    void UpdateData(bool save);
    bool InTransfer() const { return m_transferDepth > 0; }
    const RedrawCounts& Redraws() const { return m_redraws; }

    // The case as the form holds it (members and list selections).
    SizingCase CaptureCase() const;

    // ---- Start-up, painting, colours (TorvexDlg.cpp, TorvexDlgView.cpp) ---------------------
    // The picture, vertical rows, self-weight torque and conditions of the chosen mechanism.
    void RefreshMechanismView();
    void ShowConditionControls();
    void RefreshVerdictColours();  // text colours of the four verdict-carrying controls

    // ---- Readiness (TorvexDlgReadiness.cpp) -------------------------------------------------
    void RefreshCalculateButton();
    void OnEnUpdateMechField5();
    void OnEnUpdateSpeed();
    void OnEnUpdateAccel();
    void OnEnUpdateDecelRatio();
    void OnEnUpdateDistance();
    void OnEnUpdateRed1In();
    void OnEnUpdateRed1Out();
    void OnEnUpdateRed2In();
    void OnEnUpdateRed2Out();
    void OnEnUpdateRed1Efficiency();
    void OnEnUpdateRed2Efficiency();

    // ---- Selection handlers (TorvexDlgSelection.cpp) ----------------------------------------
    void OnCbnSelchangeMotorModel();
    void OnCbnSelchangeRed1Type();
    void OnCbnSelchangeRed2Type();
    void OnCbnSelchangeRed1MassMode();
    void OnCbnSelchangeRed2MassMode();
    void OnCbnSelchangeMechanism();
    void OnCbnSelchangeFrictionMode();
    void OnCbnSelchangeMechMassMode();

    // ---- Motion basis and unit lists (TorvexDlgMotion.cpp) ----------------------------------
    void OnCbnSelchangeMotionBasis();
    void OnCbnSelchangeAccelMode();
    void OnCbnSelchangeSpeedUnit();
    void OnCbnSelchangeAccelUnit();
    void OnCbnSelchangeDistanceUnit();
    void OnCbnSelchangeDirection();

    // ---- Calculate (TorvexDlgCalculate.cpp) -------------------------------------------------
    void OnBnClickedCalculate();

    // ---- Motion simulation (TorvexDlgSimulation.cpp) ----------------------------------------
    // While every input is usable: both graphs, their labels and the command readouts anew,
    // between one read and one write of the texts (the window events and Update).
    void RedrawSimulation();
    void OnBnClickedUpdate();
    void OnCbnSelchangeSpeedGraphUnit();
    void OnCbnSelchangeTorqueGraphUnit();

    // ---- Menu commands (TorvexDlgFile, TorvexDlgPrint, TorvexDlgShell, TorvexDlgUnits.cpp) --
    void OnFileOpen();
    // Opens the case at `path` as File > Open does once a file is chosen (the program's
    // command line uses it).
    void OpenCase(const QString& path);
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrint();
    void OnAppExit();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditClear();
    void OnSpeedUnitMin1();
    void OnSpeedUnitRpm();
    void OnSpeedUnitRadPerSec();
    void OnTorqueUnitNm();
    void OnTorqueUnitKgfcm();
    void OnAngleUnitDegree();
    void OnAngleUnitRad();
    void OnLanguageJapanese();
    void OnLanguageEnglish();
    void OnHelpManual();
    void OnAppAbout();
    void OnSysCommand(int command);  // the About entry of the dialog's context menu

    // ---- Display units (TorvexDlgUnits.cpp) -------------------------------------------------
    void ApplySpeedUnit();
    void ApplyTorqueUnit();
    void ApplyAngleUnit();

    // ---- Case files and printing (TorvexDlgFile.cpp, TorvexDlgPrint.cpp) -------------------
    void WriteCaseFile();                    // the form into CurrentCasePath
    bool ReadCaseFile(const QString& path);  // replays a case; false (form unchanged) on error
    void FinishCaseOpen();  // recalculates a complete form, else disables Calculate and Update
    FileCommandSteps m_fileSteps = StandardFileCommandSteps();
    // Where Help looks for the guides before the current folder.
    QStringList m_guideFolders = ProgramGuideFolders(QCoreApplication::applicationDirPath());
    QImage m_hPrintDib;  // the picture of the last print

  protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct BoundText {
        QWidget* widget;
        QString member;
    };

    void CreateControls();
    QWidget* CreateControl(const res::ControlTemplate& row);
    void CreateMenu();
    void ConnectHandlers();
    void OnInitDialog();
    void PrepareLogo();
    void ShowMechanismPicture(int pictureId);
    // The simulation parts work on the members; their callers bracket them with the transfers.
    void ShowSimulation();  // both graphs drawn, labelled and read out
    void DrawSimulationGraph(GraphKind kind);
    void ShowLabelsAndReadouts(std::span<const GraphKind> kinds);
    void ShowReadouts();
    void RelabelGraph(GraphKind kind);  // a graph-quantity list changed
    QImage GraphPicture(GraphKind kind, const GraphGeometry& geometry);
    double Number(int id) const;  // the member text read as a number
    DriveSettings Drive() const;  // resolution and pulse-rate unit as the form holds them
    void SetReady(unsigned bit, bool on);
    bool IsNonZero(int id) const;  // the member text reads as a number other than 0
    void RunCommand(int command);
    void OnCbnSelchangeReducerType(const layout::ReducerControls& reducer);
    void OnCbnSelchangeReducerMassMode(const layout::ReducerControls& reducer);
    void ApplyMechanismLayout(Mechanism mechanism);
    // Keeps a unit-list selection in the shown mechanism's memory for the current motion basis.
    void RememberForBasis(int BasisMemory::*item, int selection);
    QString LayoutText(const layout::TextValue& value) const;
    QString ReadControlText(int id) const;
    void WriteControlText(int id, const QString& text);
    void OnEnUpdate(int id, unsigned bit);
    void ChooseDisplayUnit(int DisplayUnits::*current, int DisplayUnits::*previous, int unit,
                           void (CTorvexDlg::*apply)());
    void RecalculateWhenComplete();
    void ReplayCaseField(int field, const std::string& text);
    void EnableSaveCommand();
    void RememberCaseFolder(const QString& path);  // the file dialogs start there next time
    void ShowFileError(const QString& message);

    ProgramState& m_state;
    const res::ResourceSet& m_resources;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QHash<int, QWidget*> m_controls;
    QHash<QString, int> m_idsByName;
    QHash<int, BoundText> m_texts;
    QHash<int, QAction*> m_actions;
    QString m_noText;
    int m_transferDepth = 0;
    RedrawCounts m_redraws;
    bool m_replayingCase = false;  // an opened case's fields are going into the form

    QIcon m_hIcon;
    QPixmap m_hLogoBitmap;
    QFont m_verdictFont;
    QPixmap m_mechPicture;
    int m_mechPictureId = 0;
};

}  // namespace torvex
