#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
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
#include "model/CaseChanges.h"
#include "model/ResultsFreshness.h"
#include "res/Resources.h"
#include "simulation/GraphKind.h"

namespace torvex {
namespace layout {
struct ReducerControls;
struct TextValue;
}  // namespace layout

struct DriveSettings;
class FieldMark;
struct FieldNote;
class GraphFrame;
struct GraphGeometry;
struct SizingCase;

// The main dialog: its controls and menu bar come from the dialog template and menu of the
// current resources. Handlers follow one frame: read all texts, act, write all texts.
class CTorvexDlg : public TemplateDialog {
    Q_OBJECT

    // The interface language the application runs the dialog in; it chooses the user guide.
    res::Language m_nLanguage = res::Language::Japanese;

  public:
    CTorvexDlg(ProgramState& state, const res::ResourceSet& resources, QWidget* parent = nullptr);
    ~CTorvexDlg() override;

    // ---- Set up by the program before the dialog runs ---------------------------------------
    void SetInterfaceLanguage(res::Language language) { m_nLanguage = language; }
    // Where Help looks for the guides before the current folder.
    void SetGuideFolders(const QStringList& folders) { m_guideFolders = folders; }
    void UseFileCommandSteps(FileCommandSteps steps) { m_fileSteps = std::move(steps); }
    // Opens the case at `path` as File > Open does once a file is chosen (the program's
    // command line uses it).
    void OpenCase(const QString& path);
    // Puts the fields of a case into the form as the user would enter them, each list's handler
    // included, then calculates it once if its stored mask is complete. A field the form cannot
    // take refuses the whole case and leaves the form unchanged.
    Expected<void, CaseFileError> ReplayCase(std::span<const std::string> fields);

    // Escape, the close box and Exit end the dialog here, once a changed case is saved or
    // given up.
    void reject() override;

    // ---- A language switch ------------------------------------------------------------------
    // The case, as it was last opened or saved, and whether it has a file: what the dialog
    // that replaces this one takes over.
    CarriedCase CaseToCarry();
    // Takes over the case of the dialog this one replaces, replayed as File > Open replays a
    // file; it stays changed when it was, and Save writes to its file when it had one.
    void ContinueCase(const CarriedCase& carried);

    // ---- For the windows beside the dialog --------------------------------------------------
    // What a Calculate of the form reads now (the controls' texts taken first).
    CalculationInputs CurrentInputs();
    // Enters each input of `inputs` that differs from the form's as a user would: the text typed
    // into its edit or the item chosen from its list, each with its handler. Then calculates when
    // Calculate is enabled, as its button does.
    void EnterInputs(const SizingCase& inputs);

  signals:
    // What the form shows may have changed: emitted after every handler, an opened case and
    // entered inputs, once the input feedback is refreshed.
    void FormChanged();

  public:
    // ---- Read-only views --------------------------------------------------------------------
    const ProgramState& State() const { return m_state; }
    const res::ResourceSet& Resources() const { return m_resources; }
    GraphFrame* Graph(GraphKind kind) const;

  protected:
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    friend struct TorvexDlgTestAccess;

    QString LoadString(int id) const;  // string table of the current language
    // The case as the form holds it (members and list selections).
    SizingCase CaptureCase() const;
    RedrawCounts Redraws() const;  // drawing and transfers since the dialog was built

    void ConnectHandlers();
    void OnInitDialog();
    void PrepareLogo();

    // ---- Start-up, colours ------------------------------------------------------------------
    // The picture, vertical rows, self-weight torque and conditions of the chosen mechanism.
    void RefreshMechanismView();
    void ShowConditionControls();
    void RefreshVerdictColours();  // text colours of the four verdict-carrying controls
    // Red with a tooltip while the load factor exceeds 100 %, the dialog's text colour otherwise.
    void RefreshLoadFactorColour();
    void ShowMechanismPicture(int pictureId);
    void ApplyMechanismLayout(Mechanism mechanism);
    QString LayoutText(const layout::TextValue& value) const;
    // The unit of case field `field` for `form` with `mechanism`'s layout, as kCaseInputs says.
    QString InputUnit(const SizingCase& form, std::optional<Mechanism> mechanism, int field) const;

    // ---- Readiness --------------------------------------------------------------------------
    void RefreshCalculateButton();
    void SetReady(unsigned bit, bool on);
    bool IsNonZero(int id) const;  // the member text reads as a number other than 0
    void OnEnUpdate(int id, unsigned bit);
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

    // ---- Input feedback ---------------------------------------------------------------------
    // Marks the inputs that keep Calculate off, are not wholly numbers or lie outside their
    // domain, and names the first beside Calculate; runs after every handler, on its result.
    void RefreshInputFeedback();
    void ShowInputFeedback();  // the marks and the status line alone
    // Why the input is marked; `text` is what it holds.
    QString FieldNoteReason(const FieldNote& note, const QString& text) const;

    // ---- Selection handlers -----------------------------------------------------------------
    void OnCbnSelchangeMotorModel();
    void OnCbnSelchangeRed1Type();
    void OnCbnSelchangeRed2Type();
    void OnCbnSelchangeRed1MassMode();
    void OnCbnSelchangeRed2MassMode();
    void OnCbnSelchangeReducerType(const layout::ReducerControls& reducer);
    void OnCbnSelchangeReducerMassMode(const layout::ReducerControls& reducer);
    void OnCbnSelchangeMechanism();
    void OnCbnSelchangeFrictionMode();
    void OnCbnSelchangeMechMassMode();

    // ---- Typed values kept with their units across a mechanism change ----------------------
    QString ShownUnit(int control) const;  // a unit list's chosen item or a unit label's text
    ValuesWithUnits ShownValuesWithUnits() const;
    // After a mechanism change, each value whose unit changed comes back as the mechanism now
    // shown last held it in that unit, so no typed value is read in another unit.
    void RestoreValuesWithUnits(const ValuesWithUnits& before);

    // ---- Motion basis and unit lists --------------------------------------------------------
    void OnCbnSelchangeMotionBasis();
    void OnCbnSelchangeAccelMode();
    void OnCbnSelchangeSpeedUnit();
    void OnCbnSelchangeAccelUnit();
    void OnCbnSelchangeDistanceUnit();
    void OnCbnSelchangeDirection();
    // Keeps a unit-list selection in the shown mechanism's memory for the current motion basis.
    void RememberForBasis(int BasisMemory::*item, int selection);

    // ---- Calculate --------------------------------------------------------------------------
    void OnBnClickedCalculate();

    // ---- Whether the results shown are those of the inputs shown ---------------------------
    // A user's change of any input the case uses marks the results of the last Calculate out of
    // date; Calculate makes them current again.
    void ConnectResultsFreshness();
    void MarkResultsOutOfDate();
    void MarkResultsCurrent();
    void RefreshResultColours();  // greyed while out of date, else the verdict colours

    // ---- Motion simulation ------------------------------------------------------------------
    // While every input is usable: both graphs, their labels and the command readouts anew,
    // between one read and one write of the texts (the window events and Update).
    void RedrawSimulation();
    void OnBnClickedUpdate();
    void OnCbnSelchangeSpeedGraphUnit();
    void OnCbnSelchangeTorqueGraphUnit();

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

    // ---- Display units ----------------------------------------------------------------------
    void ApplySpeedUnit();
    void ApplyTorqueUnit();
    void ApplyAngleUnit();
    void ChooseDisplayUnit(int DisplayUnits::*current, int DisplayUnits::*previous, int unit,
                           void (CTorvexDlg::*apply)());

    // ---- Case files and printing ------------------------------------------------------------
    void WriteCaseFile();  // the form into CurrentCasePath
    // The fields of the case file at `path`; on an error the user is told and nothing is read.
    std::optional<std::vector<std::string>> ReadCaseFields(const QString& path);
    void FinishCaseOpen();  // recalculates a complete form, else disables Calculate and Update
    // The simulation parts work on the members; their callers bracket them with the transfers.
    void ShowSimulation();  // both graphs drawn, labelled and read out
    void DrawSimulationGraph(GraphKind kind);
    void ShowLabelsAndReadouts(std::span<const GraphKind> kinds);
    void ShowReadouts();
    void RelabelGraph(GraphKind kind);  // a graph-quantity list changed
    QImage GraphPicture(GraphKind kind, const GraphGeometry& geometry);
    double Number(int id) const;  // the member text read as a number
    DriveSettings Drive() const;  // resolution and pulse-rate unit as the form holds them
    void RecalculateWhenComplete();
    void ReplayCaseField(int field, const std::string& text);
    void EnableSaveCommand();
    void RememberCaseFolder(const QString& path);  // the file dialogs start there next time
    void ShowFileError(const QString& message);

    // ---- Changes since the case was last opened or saved ------------------------------------
    CaseRecord CurrentRecord() const;  // the members and lists as a save would store them
    bool CaseChanged();                // takes the texts of the controls first
    void NoteCaseUnchanged();          // the case as it is now counts as opened or saved
    bool HasCaseFile() const;          // Save writes to the current case path
    // Whether the case may be set aside: true when it is unchanged, saved, or given up; a
    // changed case asks the user first.
    bool MayLeaveCase();

    ProgramState& m_state;
    const res::ResourceSet& m_resources;
    FileCommandSteps m_fileSteps = StandardFileCommandSteps();
    QStringList m_guideFolders = ProgramGuideFolders(QCoreApplication::applicationDirPath());
    QImage m_hPrintDib;            // the picture of the last print
    RedrawCounts m_redraws;        // graphs and label passes; the transfers come from the base
    bool m_replayingCase = false;  // a case's fields are going into the form, uncalculated
    ResultsFreshness m_results = ResultsFreshness::None;
    QHash<int, FieldMark*> m_fieldMarks;  // by input, made when first needed
    CaseSnapshot m_savedCase;             // the case as it was last opened or saved

    QIcon m_hIcon;
    QPixmap m_hLogoBitmap;
    QFont m_verdictFont;
    QPixmap m_mechPicture;
    int m_mechPictureId = 0;
};

}  // namespace torvex
