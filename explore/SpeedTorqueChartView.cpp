/*
 * Paints the view and texts last given to Show, scaled to the widget. The placed texts are a
 * result of painting, so after Show they are the old ones until the next paint event.
 */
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
    // The size hint is computed from the view and texts, so layouts must ask for it again.
    updateGeometry();
    update();
}

QSize SpeedTorqueChartView::sizeHint() const {
    return SpeedTorqueChartFit(m_view, m_texts).expandedTo(minimumSize());
}

void SpeedTorqueChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_placed = PaintSpeedTorqueChart(painter, rect(), m_view, m_texts);
}

}  // namespace torvex
