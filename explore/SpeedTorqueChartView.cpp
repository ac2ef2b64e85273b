#include "explore/SpeedTorqueChartView.h"

#include <QPainter>

#include "analysis/qt/SpeedTorqueChart.h"

namespace torvex {

SpeedTorqueChartView::SpeedTorqueChartView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(kSpeedTorqueChartSize / 1.5);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SpeedTorqueChartView::Show(const SpeedTorqueView& view, const SpeedTorqueTexts& texts) {
    m_view = view;
    m_texts = texts;
    update();
}

void SpeedTorqueChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintSpeedTorqueChart(painter, rect(), m_view, m_texts);
}

}  // namespace torvex
