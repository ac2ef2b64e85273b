// The results of the main dialog: figures, verdict, graphs, axis labels and command readouts, as
// the case model last calculated and drew them.
#include <QPlainTextEdit>
#include <QString>
#include <array>

#include "base/qt/Utf8Text.h"
#include "dialog/GraphFrame.h"
#include "engine/SizingResult.h"
#include "form/TorvexDlg.h"
#include "form/WrappedText.h"
#include "model/CaseSimulation.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"
#include "res/ResourceIds.h"
#include "simulation/SimulationDrawing.h"
#include "simulation/qt/ImageCanvas.h"

namespace torvex {
namespace {

using namespace res;

constexpr std::array kBothGraphs{GraphKind::Speed, GraphKind::Torque};

// The place of graph `kind` in pairs of the speed and the torque graph.
std::size_t GraphIndex(GraphKind kind) {
    // ShowSimulation fills m_shown.graphUnits as {speed, torque}, so these indexes must keep that
    // order.
    return kind == GraphKind::Speed ? 0 : 1;
}

// The quantity the case's list for graph `kind` chooses.
int GraphUnitOf(const CaseModel& model, GraphKind kind) {
    const SizingCase& form = model.Inputs();
    return kind == GraphKind::Speed ? form.speedGraphUnit : form.torqueGraphUnit;
}

}  // namespace

// Starts from the inputs stored with the last results, then puts in the sizing's profile, the
// graph units chosen now and the time title. Results() is dereferenced untested, so callers need a
// case that has results.
SimulationInputs CTorvexDlg::ShownSimulationInputs() const {
    SimulationInputs in = m_model.Results()->simulation;
    const SizingCase& form = m_model.Inputs();
    in.profile = m_model.Sizing().profile;
    in.speedGraphUnit = form.speedGraphUnit;
    in.torqueGraphUnit = form.torqueGraphUnit;
    in.timeTitle = LoadString(IDS_TIME_AXIS).toStdString();
    return in;
}

void CTorvexDlg::ShowResults() {
    const std::optional<CaseResults>& results = m_model.Results();
    if (!results) {
        RefreshResultColours();
        return;
    }
    if (m_shown.drawings != m_model.MotionDrawings()) {
        m_shown.drawings = m_model.MotionDrawings();
        for (const ResultField& field : kResultFields)
            Text(ControlId(field.control)) = FromUtf8(results->result.*field.text);
        ShowSimulation();
    } else {
        // With the drawings unchanged, only a graph whose unit differs from the one last shown is
        // relabelled: shown {0, 1} against a case holding {0, 2} differs at index 1, so the torque
        // graph alone is touched.
        for (const GraphKind kind : kBothGraphs)
            if (m_shown.graphUnits[GraphIndex(kind)] != GraphUnitOf(m_model, kind))
                RelabelGraph(kind);
        ShowReadouts();
    }
    QString verdict = FromUtf8(results->result.verdictText);
    if (m_model.Freshness() == ResultsFreshness::OutOfDate)
        verdict.prepend(LoadString(IDS_RESULTS_OUT_OF_DATE));
    Text(IDC_VERDICT_TEXT) = verdict;
    // The fit uses the string with its out-of-date prefix, so the font is chosen for the longer
    // text.
    if (auto* box = qobject_cast<QPlainTextEdit*>(Control(IDC_VERDICT_TEXT)))
        FitWrappedBox(*box, verdict);
    RefreshResultColours();
    // Reads the figures and readouts back from their controls to find those that are not finite,
    // so it must run after they are written. It also sets palettes, which a later colour refresh
    // could replace.
    ShowUncomputedResults();
}

void CTorvexDlg::RedrawSimulation() {
    if (!m_model.CanCalculate())
        return;
    if (m_model.Results()) {
        // Operate reads the controls and shows the model's changes itself, so this path needs no
        // UpdateData of its own.
        Operate([this] { m_model.Redraw(); });
        return;
    }
    // Before the first Calculate the graphs are empty grids, and there are no commands.
    UpdateData(true);
    PaintGraphs(SimulationInputsOf(m_model.Inputs(), SizingResult{}, m_model.Units(),
                                   m_model.Sizing().profile,
                                   LoadString(IDS_TIME_AXIS).toStdString()));
    // The default outputs serve only to list the readout controls; their texts are ignored and the
    // controls emptied.
    for (const auto& [control, text] : SimulationTextsOf(SimulationOutputs{}).results)
        Text(ControlId(control)).clear();
    UpdateData(false);
}

// Both graphs as the model last drew them, with the words of this dialog.
void CTorvexDlg::ShowSimulation() {
    SimulationInputs in = ShownSimulationInputs();
    // ShownSimulationInputs took the profile from the model's sizing; the curves are drawn from
    // the one stored with the results.
    in.profile = m_model.Results()->simulation.profile;
    PaintGraphs(in);
    m_shown.graphUnits = {in.speedGraphUnit, in.torqueGraphUnit};
    ShowReadouts();
}

void CTorvexDlg::PaintGraphs(const SimulationInputs& in) {
    GraphFrame* speed = Graph(GraphKind::Speed);
    GraphFrame* torque = Graph(GraphKind::Torque);
    if (!speed || !torque)  // a dialog template without the graphs
        return;
    const GraphGeometry speedGeometry = GraphGeometryOf(GraphKind::Speed);
    const GraphGeometry torqueGeometry = GraphGeometryOf(GraphKind::Torque);
    QImage speedImage = MakeGraphImage(speedGeometry.width, speedGeometry.height);
    QImage torqueImage = MakeGraphImage(torqueGeometry.width, torqueGeometry.height);
    {
        // The scope ends both canvases before the frames take the images, so nothing is still
        // drawing on them.
        ImageCanvas speedCanvas(speedImage);
        ImageCanvas torqueCanvas(torqueImage);
        DrawSimulation(speedCanvas, speedGeometry, torqueCanvas, torqueGeometry, in);
    }
    // A full paint raises all three counters, while RelabelGraph raises labelPasses alone.
    ++m_redraws.speedGraphDraws;
    ++m_redraws.torqueGraphDraws;
    ++m_redraws.labelPasses;
    speed->SetImage(speedImage);
    torque->SetImage(torqueImage);
}

void CTorvexDlg::RelabelGraph(GraphKind kind) {
    GraphFrame* frame = Graph(kind);
    if (!frame)
        return;
    ++m_redraws.labelPasses;
    const SimulationInputs in = ShownSimulationInputs();
    const GraphGeometry geometry = GraphGeometryOf(kind);
    // The labels go onto a copy of the picture the frame already shows, which keeps its curves
    // without drawing them again. The frame gets the result through SetImage.
    QImage image = frame->Image();
    {
        ImageCanvas canvas(image);
        DrawValueLabels(canvas, geometry, ValueLabelsFor(kind, geometry, in, in.profile));
    }
    frame->SetImage(image);
    // Only this graph's entry is updated, so a changed unit of the other graph is still noticed by
    // ShowResults.
    m_shown.graphUnits[GraphIndex(kind)] = GraphUnitOf(m_model, kind);
}

void CTorvexDlg::ShowReadouts() {
    const SimulationTexts texts = SimulationTextsOf(m_model.Results()->motion);
    for (const auto& [control, text] : texts.results)
        Text(ControlId(control)) = FromUtf8(text);
    RefreshLoadFactorColour();
}

}  // namespace torvex
