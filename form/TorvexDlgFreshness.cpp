// Whether the results on the form belong to the inputs on the form: after a user's change of an
// input the last results, verdict and graphs stay visible, greyed, and the verdict area says that
// they are out of date until Calculate runs again.
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <array>

#include "dialog/GraphFrame.h"
#include "engine/CaseInputs.h"
#include "engine/NumberText.h"
#include "engine/SizingCase.h"
#include "engine/SizingResult.h"
#include "form/TorvexDlg.h"
#include "model/ResultsFreshness.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"
#include "res/VerdictColours.h"

namespace torvex {

using namespace res;

namespace {

// The simulation readouts, greyed with the results of kResultFields.
constexpr std::array kSimulationReadouts{IDC_R_LOAD_FACTOR, IDC_PARAM_P,      IDC_PARAM_S,
                                         IDC_PARAM_A,       IDC_APP_DISTANCE, IDC_APP_SPEED};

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

void CTorvexDlg::ConnectResultsFreshness() {
    const auto markOutOfDate = [this] {
        if (!InTransfer())
            MarkResultsOutOfDate();
    };
    for (const CaseInput& field : kCaseInputs) {
        if (IsDisplayOnly(field.control))
            continue;
        const int id = ControlId(field.control);
        if (QComboBox* list = field.selection ? Combo(id) : nullptr)
            connect(list, &QComboBox::activated, this, markOutOfDate);
        if (QLineEdit* edit = field.text ? Edit(id) : nullptr)
            connect(edit, &QLineEdit::textEdited, this, markOutOfDate);
    }
}

void CTorvexDlg::MarkResultsOutOfDate() {
    if (m_results != ResultsFreshness::Current)
        return;
    m_results = ResultsFreshness::OutOfDate;
    UpdateData(true);
    Text(IDC_VERDICT_TEXT).prepend(LoadString(IDS_RESULTS_OUT_OF_DATE));
    RefreshResultColours();
    UpdateData(false);
}

void CTorvexDlg::MarkResultsCurrent() {
    m_results = ResultsFreshness::Current;
    RefreshResultColours();
}

void CTorvexDlg::RefreshResultColours() {
    const bool outOfDate = m_results == ResultsFreshness::OutOfDate;
    const QColor colour =
        palette().color(outOfDate ? QPalette::Disabled : QPalette::Active, QPalette::Text);
    for (const ResultField& field : kResultFields) {
        if (QWidget* widget = Control(ControlId(field.control)))
            SetTextColour(*widget, colour);
    }
    for (const int id : kSimulationReadouts) {
        if (QWidget* widget = Control(id))
            SetTextColour(*widget, colour);
    }
    for (const GraphKind kind : kBothGraphs) {
        if (GraphFrame* frame = Graph(kind))
            frame->SetFaded(outOfDate);
    }
    if (!outOfDate) {
        RefreshVerdictColours();
        RefreshLoadFactorColour();
    }
}

void CTorvexDlg::RefreshLoadFactorColour() {
    QWidget* widget = Control(IDC_R_LOAD_FACTOR);
    if (!widget)
        return;
    const bool overRated = ReadNumber(Text(IDC_R_LOAD_FACTOR).toStdString()) > kRatedLoadFactor;
    widget->setToolTip(overRated ? LoadString(IDS_LOAD_FACTOR_OVER_RATED) : QString());
    if (m_results != ResultsFreshness::OutOfDate)
        SetTextColour(*widget,
                      overRated ? QColor(res::kFailingColour) : palette().color(QPalette::Text));
}

}  // namespace torvex
