#pragma once

#include <QWidget>

#include "analysis/SpeedTorque.h"
#include "analysis/qt/SpeedTorqueChart.h"

namespace torvex {

// Shows a speed-torque chart at the widget's size; it holds only what it was last given.
class SpeedTorqueChartView : public QWidget {
    Q_OBJECT

  public:
    explicit SpeedTorqueChartView(QWidget* parent = nullptr);

    void Show(const SpeedTorqueView& view, const SpeedTorqueTexts& texts);
    const SpeedTorqueView& View() const { return m_view; }
    const SpeedTorqueTexts& Texts() const { return m_texts; }
    // Wide and high enough for the chart's legend and labels beside its curves.
    QSize sizeHint() const override;
    // The texts the last painting placed.
    const PlacedTexts& Placed() const { return m_placed; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    SpeedTorqueView m_view;
    SpeedTorqueTexts m_texts;
    PlacedTexts m_placed;
};

}  // namespace torvex
