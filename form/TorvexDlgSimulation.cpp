// The motion simulation of the main dialog: graphs, axis labels and command readouts.
#include <QString>
#include <array>

#include "dialog/GraphFrame.h"
#include "engine/NumberText.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"
#include "res/ResourceIds.h"
#include "simulation/SimulationDrawing.h"
#include "simulation/qt/ImageCanvas.h"

namespace torvex {
namespace {

using namespace res;

constexpr std::array kBothGraphs{GraphKind::Speed, GraphKind::Torque};

int& DrawCount(RedrawCounts& counts, GraphKind kind) {
    return kind == GraphKind::Speed ? counts.speedGraphDraws : counts.torqueGraphDraws;
}

GraphGeometry GeometryOf(const GraphFrame& frame) {
    const QSize size = frame.ClientSize();
    return MakeGraphGeometry(size.width(), size.height());
}

}  // namespace

double CTorvexDlg::Number(int id) const {
    return ReadNumber(Text(id).toStdString());
}

// The graph's current picture; a graph not drawn yet starts as an empty grid, so labels never
// stand on a blank frame.
QImage CTorvexDlg::GraphPicture(GraphKind kind, const GraphGeometry& geometry) {
    QImage image = Graph(kind)->Image();
    if (image.size() == QSize(geometry.width, geometry.height))
        return image;
    image = MakeGraphImage(geometry.width, geometry.height);
    ++DrawCount(m_redraws, kind);
    MotionProfile noMove = m_state.sizing.profile;
    noMove.accelTime = noMove.constTime = noMove.decelTime = 0;
    const std::string timeTitle = LoadString(IDS_TIME_AXIS).toStdString();
    {
        ImageCanvas canvas(image);
        if (kind == GraphKind::Speed)
            DrawSpeedGraph(canvas, geometry, noMove, timeTitle);
        else
            DrawTorqueGraph(canvas, geometry, noMove, TorqueInputs{}, kTorqueNm, timeTitle);
    }
    return image;
}

void CTorvexDlg::DrawSimulationGraph(GraphKind kind) {
    GraphFrame* frame = Graph(kind);
    if (!frame)  // a dialog template without that frame
        return;
    const GraphGeometry geometry = GeometryOf(*frame);
    const std::string timeTitle = LoadString(IDS_TIME_AXIS).toStdString();
    MotionProfile& profile = m_state.sizing.profile;

    QImage image = MakeGraphImage(geometry.width, geometry.height);
    ++DrawCount(m_redraws, kind);
    {
        ImageCanvas canvas(image);
        if (kind == GraphKind::Speed) {
            DrawSpeedGraph(canvas, geometry, profile, timeTitle);
        } else {
            const TorqueInputs torque{
                .total = Number(IDC_R_TOTAL_TORQUE),
                .accel = Number(IDC_R_ACCEL_TORQUE),
                .external = Number(IDC_R_EXT_TORQUE),
                .friction = Number(IDC_R_FRICTION_TORQUE),
                .gravity = Number(IDC_R_GRAVITY_TORQUE),
                .decelRatio = Number(IDC_DECEL_RATIO),
                .direction = Selection(IDC_DIRECTION),
            };
            const TorqueDrawing drawing = DrawTorqueGraph(canvas, geometry, profile, torque,
                                                          m_state.displayUnits.torque, timeTitle);
            profile.torqueFullScale = drawing.fullScale;
            profile.torqueFullScaleQuery = drawing.fullScaleQuery;
            Text(IDC_R_LOAD_FACTOR) = QString::fromStdString(drawing.loadFactor);
            RefreshLoadFactorColour();
        }
    }
    frame->SetImage(image);
}

DriveSettings CTorvexDlg::Drive() const {
    return {Number(IDC_RESOLUTION), Number(IDC_PPS_UNIT)};
}

void CTorvexDlg::ShowLabelsAndReadouts(std::span<const GraphKind> kinds) {
    ++m_redraws.labelPasses;
    const MotionProfile& profile = m_state.sizing.profile;
    SimulationInputs labelInputs;
    labelInputs.drive = Drive();
    labelInputs.speedDisplayUnit = m_state.displayUnits.speed;
    labelInputs.speedGraphUnit = Selection(IDC_SPEED_GRAPH_UNIT);
    labelInputs.torqueGraphUnit = Selection(IDC_TORQUE_GRAPH_UNIT);
    for (GraphKind kind : kinds) {
        GraphFrame* frame = Graph(kind);
        if (!frame)
            continue;
        const GraphGeometry geometry = GeometryOf(*frame);
        QImage image = GraphPicture(kind, geometry);
        {
            ImageCanvas canvas(image);
            DrawValueLabels(canvas, geometry, ValueLabelsFor(kind, geometry, labelInputs, profile));
        }
        frame->SetImage(image);
    }
    ShowReadouts();
}

void CTorvexDlg::ShowReadouts() {
    const MotionChoices choices{Selection(IDC_MOTION_BASIS), Selection(IDC_SPEED_UNIT),
                                Selection(IDC_ACCEL_UNIT), Selection(IDC_DISTANCE_UNIT)};
    const PulseReadouts readouts = ComputePulseReadouts(Drive(), m_state.sizing.profile, choices);
    Text(IDC_PARAM_P) = QString::fromStdString(readouts.paramP);
    Text(IDC_APP_DISTANCE) = QString::fromStdString(readouts.appDistance);
    Text(IDC_PARAM_S) = QString::fromStdString(readouts.paramS);
    Text(IDC_APP_SPEED) = QString::fromStdString(readouts.appSpeed);
    Text(IDC_PARAM_A) = QString::fromStdString(readouts.paramA);
    // Only results of what is typed give commands back to the inputs: results of earlier
    // inputs would overwrite what the user typed since.
    if (m_results != ResultsFreshness::Current)
        return;
    if (readouts.distanceInput)
        Text(IDC_DISTANCE) = QString::fromStdString(*readouts.distanceInput);
    if (readouts.speedInput)
        Text(IDC_SPEED) = QString::fromStdString(*readouts.speedInput);
    if (readouts.accelInput)
        Text(IDC_ACCEL) = QString::fromStdString(*readouts.accelInput);
}

void CTorvexDlg::ShowSimulation() {
    DrawSimulationGraph(GraphKind::Speed);
    DrawSimulationGraph(GraphKind::Torque);
    ShowLabelsAndReadouts(kBothGraphs);
}

void CTorvexDlg::RedrawSimulation() {
    if (m_state.inputReadyMask != INPUT_READY_ALL)
        return;
    UpdateData(true);
    ShowSimulation();
    UpdateData(false);
}

void CTorvexDlg::OnBnClickedUpdate() {
    RedrawSimulation();
}

void CTorvexDlg::RelabelGraph(GraphKind kind) {
    if (m_state.inputReadyMask != INPUT_READY_ALL)
        return;
    UpdateData(true);
    ShowLabelsAndReadouts(std::array{kind});
    UpdateData(false);
}

void CTorvexDlg::OnCbnSelchangeSpeedGraphUnit() {
    RelabelGraph(GraphKind::Speed);
}

void CTorvexDlg::OnCbnSelchangeTorqueGraphUnit() {
    RelabelGraph(GraphKind::Torque);
}

}  // namespace torvex
