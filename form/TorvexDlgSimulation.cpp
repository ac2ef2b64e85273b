// The motion simulation of the main dialog: graphs, axis labels and command readouts.
#include <QLineEdit>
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

// The torque results the torque graph is drawn from.
constexpr std::array kTorqueResults{IDC_R_TOTAL_TORQUE, IDC_R_ACCEL_TORQUE, IDC_R_EXT_TORQUE,
                                    IDC_R_FRICTION_TORQUE, IDC_R_GRAVITY_TORQUE};

bool IsGraph(GraphKind kind) {
    return kind == GraphKind::Speed || kind == GraphKind::Torque;
}

// The graph's current picture; a graph not drawn yet starts as an empty grid, so labels never
// stand on a blank frame.
QImage GraphImage(CTorvexDlg& dialog, GraphKind kind, const GraphGeometry& geometry,
                  const std::string& timeTitle) {
    const GraphFrame* frame = dialog.Graph(kind);
    QImage image = frame->Image();
    if (image.size() == QSize(geometry.width, geometry.height))
        return image;
    image = MakeGraphImage(geometry.width, geometry.height);
    MotionProfile noMove = dialog.State().sizing.profile;
    noMove.accelTime = noMove.constTime = noMove.decelTime = 0;
    {
        ImageCanvas canvas(image);
        if (kind == GraphKind::Speed)
            DrawSpeedGraph(canvas, geometry, noMove, timeTitle);
        else
            DrawTorqueGraph(canvas, geometry, noMove, TorqueInputs{}, kTorqueNm, timeTitle);
    }
    return image;
}

}  // namespace

void CTorvexDlg::DrawSimulationGraph(GraphKind kind) {
    GraphFrame* frame = IsGraph(kind) ? Graph(kind) : nullptr;
    if (!frame)  // not a graph, or a dialog template without that frame
        return;
    const QSize size = frame->ClientSize();
    const GraphGeometry geometry = MakeGraphGeometry(size.width(), size.height());
    const std::string timeTitle = LoadString(IDS_TIME_AXIS).toStdString();
    MotionProfile& profile = m_state.sizing.profile;

    QImage image = MakeGraphImage(geometry.width, geometry.height);
    {
        ImageCanvas canvas(image);
        if (kind == GraphKind::Speed) {
            DrawSpeedGraph(canvas, geometry, profile, timeTitle);
        } else {
            // The torque results are taken as the form shows them: whatever reset a member
            // since the calculation (a repaint, for one) cannot drop a component of the curve.
            for (int id : kTorqueResults) {
                if (const QLineEdit* edit = Edit(id))
                    Text(id) = edit->text();
            }
            const TorqueInputs torque{
                .total = ReadNumber(Text(IDC_R_TOTAL_TORQUE).toStdString()),
                .accel = ReadNumber(Text(IDC_R_ACCEL_TORQUE).toStdString()),
                .external = ReadNumber(Text(IDC_R_EXT_TORQUE).toStdString()),
                .friction = ReadNumber(Text(IDC_R_FRICTION_TORQUE).toStdString()),
                .gravity = ReadNumber(Text(IDC_R_GRAVITY_TORQUE).toStdString()),
                .decelRatio = ReadNumber(Text(IDC_DECEL_RATIO).toStdString()),
                .direction = Selection(IDC_DIRECTION),
            };
            const TorqueDrawing drawing = DrawTorqueGraph(canvas, geometry, profile, torque,
                                                          m_state.displayUnits.torque, timeTitle);
            profile.torqueFullScale = drawing.fullScale;
            profile.torqueFullScaleQuery = drawing.fullScaleQuery;
            Text(IDC_R_LOAD_FACTOR) = QString::fromStdString(drawing.loadFactor);
            UpdateData(false);
        }
    }
    frame->SetImage(image);
    UpdateAxisLabelsAndReadouts(GraphKind::Speed);
    UpdateAxisLabelsAndReadouts(GraphKind::Torque);
    update();
}

void CTorvexDlg::UpdateAxisLabelsAndReadouts(GraphKind kind) {
    UpdateData(true);
    const DriveSettings drive{ReadNumber(Text(IDC_RESOLUTION).toStdString()),
                              ReadNumber(Text(IDC_PPS_UNIT).toStdString())};
    GraphFrame* frame = IsGraph(kind) ? Graph(kind) : nullptr;
    if (!frame)
        return;
    const MotionProfile& profile = m_state.sizing.profile;

    const QSize size = frame->ClientSize();
    const GraphGeometry geometry = MakeGraphGeometry(size.width(), size.height());
    SimulationInputs labelInputs;
    labelInputs.drive = drive;
    labelInputs.speedDisplayUnit = m_state.displayUnits.speed;
    labelInputs.speedGraphUnit = Selection(IDC_SPEED_GRAPH_UNIT);
    labelInputs.torqueGraphUnit = Selection(IDC_TORQUE_GRAPH_UNIT);
    QImage image = GraphImage(*this, kind, geometry, LoadString(IDS_TIME_AXIS).toStdString());
    {
        ImageCanvas canvas(image);
        DrawValueLabels(canvas, geometry, ValueLabelsFor(kind, geometry, labelInputs, profile));
    }
    frame->SetImage(image);

    const MotionChoices choices{Selection(IDC_MOTION_BASIS), Selection(IDC_SPEED_UNIT),
                                Selection(IDC_ACCEL_UNIT), Selection(IDC_DISTANCE_UNIT)};
    const PulseReadouts readouts = ComputePulseReadouts(drive, profile, choices);
    Text(IDC_PARAM_P) = QString::fromStdString(readouts.paramP);
    Text(IDC_APP_DISTANCE) = QString::fromStdString(readouts.appDistance);
    Text(IDC_PARAM_S) = QString::fromStdString(readouts.paramS);
    Text(IDC_APP_SPEED) = QString::fromStdString(readouts.appSpeed);
    Text(IDC_PARAM_A) = QString::fromStdString(readouts.paramA);
    if (readouts.distanceInput)
        Text(IDC_DISTANCE) = QString::fromStdString(*readouts.distanceInput);
    if (readouts.speedInput)
        Text(IDC_SPEED) = QString::fromStdString(*readouts.speedInput);
    if (readouts.accelInput)
        Text(IDC_ACCEL) = QString::fromStdString(*readouts.accelInput);
    UpdateData(false);
    update();
}

void CTorvexDlg::RedrawSimulation() {
    if (m_state.inputReadyMask != INPUT_READY_ALL)
        return;
    DrawSimulationGraph(GraphKind::Speed);
    DrawSimulationGraph(GraphKind::Torque);
    UpdateAxisLabelsAndReadouts(GraphKind::Speed);
    UpdateAxisLabelsAndReadouts(GraphKind::Torque);
}

void CTorvexDlg::OnBnClickedUpdate() {
    RedrawSimulation();
}

void CTorvexDlg::OnCbnSelchangeSpeedGraphUnit() {
    if (m_state.inputReadyMask == INPUT_READY_ALL)
        UpdateAxisLabelsAndReadouts(GraphKind::Speed);
}

void CTorvexDlg::OnCbnSelchangeTorqueGraphUnit() {
    if (m_state.inputReadyMask == INPUT_READY_ALL)
        UpdateAxisLabelsAndReadouts(GraphKind::Torque);
}

}  // namespace torvex
