/*
 * Shows the speed-torque chart of the form's case with its readouts and saves the chart as a
 * picture. Each notification of the case model runs Refresh, which reads the dialog's inputs
 * afresh and replaces chart and readouts together. Saving takes the view and texts from the chart
 * widget and not from the dialog, so the file holds what was last shown.
 */
#include "explore/SpeedTorqueWindow.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>
#include <cmath>

#include "analysis/qt/SpeedTorqueChart.h"
#include "base/qt/Utf8Text.h"
#include "casefile/CaseRecord.h"
#include "engine/NumberText.h"
#include "explore/PictureFile.h"
#include "explore/ResourceText.h"
#include "form/TorvexDlg.h"
#include "res/MessageIds.h"
#include "res/SpeedTorqueTexts.h"
#include "simulation/GraphKind.h"

namespace torvex {

SpeedTorqueWindow::SpeedTorqueWindow(CTorvexDlg& dialog)
    : QWidget(&dialog, Qt::Window),
      m_dialog(dialog),
      m_chart(new SpeedTorqueChartView(this)),
      m_notice(new QLabel(this)),
      m_rms(new QLabel(this)),
      m_loadFactor(new QLabel(this)),
      m_dwell(new QLabel(this)) {
    setWindowTitle(String(res::IDS_ST_WINDOW_TITLE));
    for (QLabel* readout : {m_rms, m_loadFactor, m_dwell})
        readout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_notice->setWordWrap(true);

    auto* readouts = new QFormLayout;
    readouts->addRow(String(res::IDS_ST_RMS_TORQUE), m_rms);
    readouts->addRow(String(res::IDS_ST_LOAD_FACTOR), m_loadFactor);
    readouts->addRow(String(res::IDS_ST_DWELL), m_dwell);

    auto* save = new QPushButton(String(res::IDS_ST_SAVE_PICTURE), this);
    auto* close = new QPushButton(String(res::IDS_ST_CLOSE), this);
    connect(save, &QPushButton::clicked, this, &SpeedTorqueWindow::SavePicture);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    // The stretch gives the chart the extra height when the window grows.
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_notice);
    layout->addLayout(readouts);
    layout->addLayout(buttons);

    m_subscription = dialog.Model().Subscribe([this](unsigned) { Refresh(); });
    // Fills the window now, without waiting for a change of the case; the widgets it writes to all
    // exist by this point.
    Refresh();
}

QString SpeedTorqueWindow::String(int id) const {
    return ResourceText(m_dialog.Resources(), id);
}

// Ends the callback that captures this window before the window is gone.
SpeedTorqueWindow::~SpeedTorqueWindow() {
    m_dialog.Model().Unsubscribe(m_subscription);
}

void SpeedTorqueWindow::Refresh() {
    const bool ready = m_dialog.Model().CanCalculate();
    m_notice->setVisible(!ready);
    m_notice->setText(ready ? QString() : String(res::IDS_ST_NOT_READY));
    const CalculationInputs inputs = m_dialog.CurrentInputs();
    const int unit = inputs.units.torque;
    if (!ready) {
        // A case that cannot be calculated still has a motor to show: its curve is drawn without a
        // move.
        SpeedTorqueView curve = MotorCurveView(inputs.form.motorModel, unit);
        // MotorCurveView is given the torque unit alone, so the speed unit is set here.
        curve.speedDisplayUnit = inputs.units.speed;
        m_chart->Show(curve, res::SpeedTorqueTextsOf(m_dialog.Resources(), curve));
        // Cleared, or the numbers of an earlier case would stand beside the new curve.
        for (QLabel* readout : {m_rms, m_loadFactor, m_dwell})
            readout->clear();
        return;
    }
    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    m_chart->Show(view, res::SpeedTorqueTextsOf(m_dialog.Resources(), view));

    const res::SpeedTorqueReadouts readouts =
        res::SpeedTorqueReadoutsOf(m_dialog.Resources(), view);
    m_rms->setText(FromUtf8(readouts.rms));
    m_dwell->setText(FromUtf8(readouts.dwell));
    // The load factor the case's torque graph gives.
    const GraphGeometry& graph = m_dialog.Model().Graphs().torque;
    // Taken at the size of the case's torque graph, not of this chart, so resizing this window
    // does not change the percentage.
    const double loadFactor =
        SimulatedLoadFactor(inputs.form, CalculateMove(inputs), unit, graph.width, graph.height);
    // An infinite or undefined result is shown as a text instead of a number with a percent sign.
    m_loadFactor->setText(std::isfinite(loadFactor)
                              ? FromUtf8(FormatResult(loadFactor)) + QStringLiteral(" %")
                              : String(res::IDS_ST_NOT_A_NUMBER));
}

Expected<void, QString> SpeedTorqueWindow::SaveTo(const QString& path) const {
    // Drawn at the fixed chart size, so the picture does not depend on how large the window is.
    // The format follows from the name's ending.
    const QByteArray bytes =
        SpeedTorqueChartBytes(PictureFormatOfName(path.toStdString()), kSpeedTorqueChartSize,
                              m_chart->View(), m_chart->Texts());
    return WritePictureFile(path, bytes, m_dialog.Resources());
}

void SpeedTorqueWindow::SavePicture() {
    const QString path =
        QFileDialog::getSaveFileName(this, String(res::IDS_ST_SAVE_CAPTION), QString(),
                                     QStringLiteral("PNG (*.png);;SVG (*.svg)"));
    // An empty name means that the user cancelled, which is no failure to report.
    if (path.isEmpty())
        return;
    // The error is already a message in the user's language and goes into the warning as it is.
    if (const auto saved = SaveTo(path); !saved) {
        QMessageBox::warning(this, windowTitle(),
                             String(res::IDS_ST_SAVE_FAILED).arg(path, saved.error()));
    }
}

}  // namespace torvex
