#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "base/Expected.h"
#include "explore/SpeedTorqueChartView.h"

namespace torvex {

class CTorvexDlg;

// The speed-torque view of the form's move beside the main dialog: the chart, the exact RMS
// torque, the simulated load factor and the rest each move needs. It follows every change of
// the case and closes with the dialog, whose child window it is.
class SpeedTorqueWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SpeedTorqueWindow(CTorvexDlg& dialog);
    ~SpeedTorqueWindow() override;

    // Redraws from what a Calculate of the form reads now.
    void Refresh();
    // Asks for a file name and saves the chart as PNG or SVG; a failure is shown as a message.
    void SavePicture();
    // Saves the chart to `path` (SVG for a ".svg" name, PNG otherwise), or says why not.
    Expected<void, QString> SaveTo(const QString& path) const;

    const SpeedTorqueChartView& Chart() const { return *m_chart; }
    QString RmsText() const { return m_rms->text(); }
    QString LoadFactorText() const { return m_loadFactor->text(); }
    QString DwellText() const { return m_dwell->text(); }

  private:
    QString String(int id) const;

    CTorvexDlg& m_dialog;
    SpeedTorqueChartView* m_chart;
    QLabel* m_notice;
    QLabel* m_rms;
    QLabel* m_loadFactor;
    QLabel* m_dwell;
    int m_subscription = 0;  // to the case model
};

}  // namespace torvex
