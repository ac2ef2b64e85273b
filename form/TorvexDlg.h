#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Expected.h"
#include "casefile/CaseFileError.h"
#include "dialog/TemplateDialog.h"
#include "engine/CalculationInputs.h"
#include "form/FileCommandSteps.h"
#include "form/GuideLocations.h"
#include "form/ProgramState.h"
#include "form/RedrawCounts.h"
#include "model/CaseModel.h"
#include "res/Resources.h"
#include "simulation/GraphKind.h"

namespace torvex {
namespace layout {
struct ReducerControls;
struct TextValue;
}  // namespace layout

class FieldMark;
struct FieldNote;
class GraphFrame;
struct GraphGeometry;
struct SimulationInputs;
struct SizingCase;

// The main dialog, a view of one case model: each handler turns one event of a control or a
// menu command into one operation of the model, and the dialog shows what the model then holds
// (layout, texts, marks, colours, graphs). The case may also change through the windows beside
// the dialog; the dialog shows those changes too. The dialog's controls and menu bar come from
// the dialog template and menu of the current resources.
class CTorvexDlg : public TemplateDialog {
    Q_OBJECT

    // The interface language the application runs the dialog in; it chooses the user guide.
    res::Language m_nLanguage = res::Language::Japanese;

  public:
    // A dialog over a new case in `state`, in a model of its own.
    CTorvexDlg(ProgramState& state, const res::ResourceSet& resources, QWidget* parent = nullptr);
    // A dialog over `model`, a case that `state` holds and that outlives the dialog; it shows the
    // case as it is, results included.
    CTorvexDlg(ProgramState& state, CaseModel& model, const res::ResourceSet& resources,
               QWidget* parent = nullptr);
    ~CTorvexDlg() override;

    // ---- Set up by the program before the dialog runs ---------------------------------------
    void SetInterfaceLanguage(res::Language language) { m_nLanguage = language; }
    // Where Help looks for the guides before the current folder.
    void SetGuideFolders(const QStringList& folders) { m_guideFolders = folders; }
    void UseFileCommandSteps(FileCommandSteps steps) { m_fileSteps = std::move(steps); }
    // Opens the case at `path` as File > Open does once a file is chosen (the program's
    // command line uses it).
    void OpenCase(const QString& path);
    // Opens the fields of a case as File > Open opens a file's: each list's handler included,
    // then calculated once if its stored mask is complete. A field the case cannot take refuses
    // the whole case and leaves it unchanged.
    Expected<void, CaseFileError> ReplayCase(std::span<const std::string> fields);

    // Escape, the close box and Exit end the dialog here, once a changed case is saved or
    // given up.
    void reject() override;

    // ---- For the windows beside the dialog --------------------------------------------------
    // The case the dialog shows; the windows beside it observe and change the same model.
    CaseModel& Model() const { return m_model; }
    // What a Calculate reads now.
    CalculationInputs CurrentInputs() const { return m_model.CalculationInputsNow(); }

    // ---- Read-only views --------------------------------------------------------------------
    const ProgramState& State() const { return m_state; }
    const res::ResourceSet& Resources() const { return m_resources; }
    GraphFrame* Graph(GraphKind kind) const;
    // The size of a graph (empty for a template without it).
    GraphGeometry GraphGeometryOf(GraphKind kind) const;

  protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    friend struct TorvexDlgTestAccess;

    CTorvexDlg(ProgramState& state, std::unique_ptr<CaseModel> ownModel, CaseModel* model,
               const res::ResourceSet& resources, QWidget* parent);

    QString LoadString(int id) const;  // string table of the current language
    // The case as the model holds it.
    SizingCase CaptureCase() const { return m_model.Inputs(); }
    RedrawCounts Redraws() const;  // drawing and transfers since the dialog was built

    void ConnectHandlers();
    void OnInitDialog();
    void PrepareLogo();

    // ---- Operations on the model ------------------------------------------------------------
    // Runs one operation of the model for an event of this dialog: the texts of the controls are
    // taken first, and what the operation changed is shown once it is done.
    void Operate(const std::function<void()>& operation);
    // The item the user chose in list `id`, or the text typed into edit `id`, given to the model.
    void ChooseFromList(int id);
    void TypeIntoField(int id);

    // ---- Showing the model ------------------------------------------------------------------
    // Shows the aspects of the case that changed (CaseAspect bits), each from the model.
    void ShowModel(unsigned aspects);
    void ShowInputs();
    void ShowMotor();
    void ShowReducer(const layout::ReducerControls& reducer);
    void ShowReducerMassMode(const layout::ReducerControls& reducer);
    void ShowMechanism();
    void ShowFrictionUnit();
    void ShowMechMassMode();
    void ShowUnitLists();
    void ShowGraphLists();  // their items name the display units
    void ShowDisplayUnits();
    void ShowResults();
    // The picture, vertical rows, self-weight torque and conditions of the chosen mechanism.
    void RefreshMechanismView();
    void ShowConditionControls();
    void RefreshVerdictColours();  // text colours of the four verdict-carrying controls
    // Red with a tooltip while the load factor exceeds 100 %, the dialog's text colour otherwise.
    void RefreshLoadFactorColour();
    void ShowMechanismPicture(int pictureId);
    void ApplyMechanismLayout(Mechanism mechanism);
    QString LayoutText(const layout::TextValue& value) const;
    // The unit of case field `field` for the case and its mechanism, as kCaseInputs says.
    QString InputUnit(int field) const;
    void RefreshCalculateButton();

    // ---- Input feedback ---------------------------------------------------------------------
    // Marks the inputs that keep Calculate off, are not wholly numbers or lie outside their
    // domain, and names the first beside Calculate.
    void ShowInputFeedback();
    // Why the input is marked; `text` is what it holds.
    QString FieldNoteReason(const FieldNote& note, const QString& text) const;
    // What a number whose meaning changed was typed as, and what it is read as now.
    QString ReadingChangeReason(int field) const;

    // ---- Handlers of the lists and edits ----------------------------------------------------
    void OnCbnSelchangeMotorModel();
    void OnCbnEditchangeMotorModel();  // a name typed into the motor list
    void OnCbnSelchangeRed1Type();
    void OnCbnSelchangeRed2Type();
    void OnCbnSelchangeRed1MassMode();
    void OnCbnSelchangeRed2MassMode();
    void OnCbnSelchangeMechanism();
    void OnCbnSelchangeFrictionMode();
    void OnCbnSelchangeMechMassMode();
    void OnCbnSelchangeMotionBasis();
    void OnCbnSelchangeAccelMode();
    void OnCbnSelchangeSpeedUnit();
    void OnCbnSelchangeAccelUnit();
    void OnCbnSelchangeDistanceUnit();
    void OnCbnSelchangeDirection();
    void OnCbnSelchangeSpeedGraphUnit();
    void OnCbnSelchangeTorqueGraphUnit();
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

    // ---- Calculate, Update and the motion ---------------------------------------------------
    void OnBnClickedCalculate();
    void OnBnClickedUpdate();
    // While the case can be calculated, the motion drawn again from the last results and the
    // inputs now (the window events and Update); empty grids before the first results.
    void RedrawSimulation();
    // Whether the results shown are those of the inputs shown: greyed while out of date, else
    // the verdict colours.
    void RefreshResultColours();
    // Each result and readout that is not a finite number greyed, its tooltip saying why.
    void ShowUncomputedResults();
    // Both graphs painted from the model's last drawing, labelled and read out.
    void ShowSimulation();
    // Both graphs drawn anew from `in`, with their labels.
    void PaintGraphs(const SimulationInputs& in);
    void RelabelGraph(GraphKind kind);  // its quantity list changed
    void ShowReadouts();
    SimulationInputs ShownSimulationInputs() const;

    // ---- Menu commands ----------------------------------------------------------------------
    void OnFileOpen();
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
    void ChooseDisplayUnit(DisplayQuantity quantity, int unit);

    // ---- Case files and printing ------------------------------------------------------------
    // A file dropped on the dialog, opened as File > Open opens a chosen one, after the question
    // about a changed case.
    void OpenDroppedCase(const QString& path);
    void WriteCaseFile();  // the case into CurrentCasePath
    // The bytes of the case file at `path`; on an error the user is told and nothing is read.
    std::optional<std::vector<unsigned char>> ReadCaseBytes(const QString& path);
    void EnableSaveCommand();
    void RememberCaseFolder(const QString& path);  // the file dialogs start there next time
    void ShowFileError(const QString& message);

    // ---- Changes since the case was last opened or saved ------------------------------------
    bool HasCaseFile() const;  // Save writes to the current case path
    // Whether the case may be set aside: true when it is unchanged, saved, or given up; a
    // changed case asks the user first.
    bool MayLeaveCase();

    // What the dialog last showed of the model, so each change is shown once.
    static constexpr int kShownTypedName = -3;
    struct Shown {
        int motor = -2;  // the motor whose name the list's text shows, or kShownTypedName
        std::optional<int> mechanism;           // the mechanism list's item the layout shows
        int drawings = -1;                      // the model's motion drawings painted
        std::array<int, 2> graphUnits{-1, -1};  // the quantity each graph's labels show
    };

    ProgramState& m_state;
    std::unique_ptr<CaseModel> m_ownModel;  // none when the dialog shows a model it was given
    CaseModel& m_model;
    CaseModel::Subscription m_subscription;
    const res::ResourceSet& m_resources;
    FileCommandSteps m_fileSteps = StandardFileCommandSteps();
    QStringList m_guideFolders = ProgramGuideFolders(QCoreApplication::applicationDirPath());
    QImage m_hPrintDib;             // the picture of the last print
    RedrawCounts m_redraws;         // graphs and label passes; the transfers come from the base
    int m_operating = 0;            // operations of this dialog under way
    unsigned m_pendingAspects = 0;  // what they changed, shown when the outermost ends
    Shown m_shown;
    QHash<int, FieldMark*> m_fieldMarks;  // by input, made when first needed

    QIcon m_hIcon;
    QPixmap m_hLogoBitmap;
    QFont m_verdictFont;
    QPixmap m_mechPicture;
    int m_mechPictureId = 0;
};

}  // namespace torvex
