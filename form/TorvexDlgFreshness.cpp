// Whether the results on the form belong to the inputs on the form: after a user's change of an
// input the last results, verdict and graphs stay visible, greyed, and the verdict area says that
// they are out of date until Calculate runs again.
#include <array>
#include <cmath>
#include <vector>

#include "base/qt/Utf8Text.h"
#include "dialog/GraphFrame.h"
#include "engine/InputDomains.h"
#include "engine/NumberText.h"
#include "engine/SizingResult.h"
#include "form/TorvexDlg.h"
#include "model/CaseSimulation.h"
#include "model/ResultsFreshness.h"
#include "res/CaseFieldLabels.h"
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

// Whether a result text is a finite number: "inf" and "-nan" are none.
bool IsComputed(const QString& text) {
    return std::isfinite(ReadNumber(text.toStdString()));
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

// A figure that is not a finite number is no result: greyed, with a tooltip naming the inputs
// that kept it from being computed, or saying that the formulas give no number for these inputs.
void CTorvexDlg::ShowUncomputedResults() {
    const std::optional<CaseResults>& results = m_model.Results();
    if (!results)
        return;
    const CalculationInputs& calculated = results->calculated;
    QString labels;
    for (const InputProblem& problem :
         InputProblems(calculated.form, calculated.currentMechanism)) {
        if (!labels.isEmpty())
            labels += LoadString(IDS_VERDICT_INPUT_SEPARATOR);
        labels += FromUtf8(CaseInputLabel(m_resources, calculated.form, calculated.currentMechanism,
                                          problem.field));
    }
    const QString reason = labels.isEmpty()
                               ? LoadString(IDS_RESULT_NOT_COMPUTED)
                               : LoadString(IDS_RESULT_NOT_COMPUTED_INPUTS).arg(labels);
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);

    std::vector<int> ids;
    for (const ResultField& field : kResultFields)
        ids.push_back(ControlId(field.control));
    for (const auto& [control, text] : SimulationTextsOf(SimulationOutputs{}).results)
        ids.push_back(ControlId(control));
    for (const int id : ids) {
        QWidget* widget = Control(id);
        if (!widget)
            continue;
        if (IsComputed(Text(id))) {
            // The load factor's tooltip says when it is over the rated torque.
            if (id != IDC_R_LOAD_FACTOR)
                widget->setToolTip({});
            continue;
        }
        SetTextColour(*widget, grey);
        widget->setToolTip(reason);
    }
}

}  // namespace torvex
