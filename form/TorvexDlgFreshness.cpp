// Whether the results on the form belong to the inputs on the form: after a user's change of an
// input the last results, verdict and graphs stay visible, greyed, and the verdict area says that
// they are out of date until Calculate runs again.
#include <array>

#include "dialog/GraphFrame.h"
#include "engine/NumberText.h"
#include "engine/SizingResult.h"
#include "form/TorvexDlg.h"
#include "model/CaseSimulation.h"
#include "model/ResultsFreshness.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"
#include "res/VerdictColours.h"

namespace torvex {

using namespace res;

namespace {

// %; above it the RMS torque of the move exceeds the motor's rated torque.
constexpr double kRatedLoadFactor = 100;

constexpr std::array kBothGraphs{GraphKind::Speed, GraphKind::Torque};

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget.setPalette(palette);
}

}  // namespace

void CTorvexDlg::RefreshResultColours() {
    const bool outOfDate = m_model.Freshness() == ResultsFreshness::OutOfDate;
    const QColor colour =
        palette().color(outOfDate ? QPalette::Disabled : QPalette::Active, QPalette::Text);
    for (const ResultField& field : kResultFields) {
        if (QWidget* widget = Control(ControlId(field.control)))
            SetTextColour(*widget, colour);
    }
    // The load factor and the command readouts: an Update may have drawn them anew as a
    // Calculate would.
    for (const auto& [control, text] : SimulationTextsOf(SimulationOutputs{}).results) {
        if (QWidget* widget = Control(ControlId(control)))
            SetTextColour(*widget, m_model.ReadoutCurrent(control)
                                       ? palette().color(QPalette::Active, QPalette::Text)
                                       : colour);
    }
    for (const GraphKind kind : kBothGraphs) {
        if (GraphFrame* frame = Graph(kind))
            frame->SetFaded(outOfDate);
    }
    if (!outOfDate)
        RefreshVerdictColours();
    RefreshLoadFactorColour();
}

void CTorvexDlg::RefreshLoadFactorColour() {
    QWidget* widget = Control(IDC_R_LOAD_FACTOR);
    if (!widget)
        return;
    const bool overRated = ReadNumber(Text(IDC_R_LOAD_FACTOR).toStdString()) > kRatedLoadFactor;
    widget->setToolTip(overRated ? LoadString(IDS_LOAD_FACTOR_OVER_RATED) : QString());
    if (m_model.ReadoutCurrent("IDC_R_LOAD_FACTOR"))
        SetTextColour(*widget,
                      overRated ? QColor(res::kFailingColour) : palette().color(QPalette::Text));
}

}  // namespace torvex
