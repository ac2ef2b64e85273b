// Results that could not be computed: a figure that is not a finite number ("inf", "-nan") is
// not a result, so it is shown greyed with a tooltip naming the inputs that kept it from being
// computed, or saying that the formulas give no number for these inputs.
#include <cmath>
#include <string>

#include "base/qt/Utf8Text.h"
#include "engine/InputDomains.h"
#include "engine/NumberText.h"
#include "engine/SizingResult.h"
#include "form/TorvexDlg.h"
#include "model/CaseSimulation.h"
#include "res/CaseFieldLabels.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"

namespace torvex {

using namespace res;

namespace {

bool IsComputed(const QString& text) {
    return std::isfinite(ReadNumber(text.toStdString()));
}

}  // namespace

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
        QPalette colours = widget->palette();
        colours.setColor(QPalette::Text, grey);
        colours.setColor(QPalette::WindowText, grey);
        widget->setPalette(colours);
        widget->setToolTip(reason);
    }
}

}  // namespace torvex
