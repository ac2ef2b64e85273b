/*
 * Judges the tool windows of the dialog by recomputing, from the inputs the form holds now, what
 * each should show and comparing it with what it does show. BrokenToolWindowRule compares the
 * windows that are visible, first one by one and then with each other and the form;
 * BrokenFinishedMap waits for the verdict map to be done and samples its cells. The checks return
 * the text of the first broken rule, or nothing when all hold, and later checks lean on earlier
 * ones having ruled out missing controls, missing ranges and wrong sizes. Nothing is kept between
 * calls; the caller's count of checked cells is only added to.
 */
#include "tests/monkey/ToolWindowInvariants.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/MapAxis.h"
#include "analysis/MapRangeRule.h"
#include "analysis/MotorComparison.h"
#include "analysis/SpeedTorque.h"
#include "analysis/VerdictMap.h"
#include "base/qt/Utf8Text.h"
#include "dialog/GraphFrame.h"
#include "engine/CaseInputs.h"
#include "engine/InputReadyMask.h"
#include "engine/NumberText.h"
#include "explore/AllMotorsModel.h"
#include "explore/AllMotorsWindow.h"
#include "explore/SpeedTorqueWindow.h"
#include "explore/VerdictMapWindow.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"
#include "res/SpeedTorqueTexts.h"
#include "res/VerdictMessages.h"
#include "simulation/GraphGeometry.h"

namespace torvex::monkey {

namespace {

// Of a finished map, every this many cells along each axis are checked against a Calculate of
// their own, besides the current one.
constexpr std::size_t kCellStride = 8;

// Seventeen significant digits tell any two different doubles apart, so a report about unequal
// numbers does not print them alike.
QString Number(double value) {
    return QString::number(value, 'g', 17);
}

// Equal numbers, or both not a number.
bool Same(double a, double b) {
    // NaN is unequal even to itself, so a plain == would report a difference where both sides
    // agree that there is no number.
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Without a torque graph the result is a default QSize, whose width and height are -1, and the
// callers pass those on as they are.
QSize TorqueGraphSize(const CTorvexDlg& dialog) {
    const GraphFrame* frame = dialog.Graph(GraphKind::Torque);
    return frame ? frame->ClientSize() : QSize();
}

// ---- The verdict map -------------------------------------------------------------------------

// An axis as its controls show it: the input, and the range when the map's range rule takes it.
struct AxisShown {
    // -1 while the list has no current item.
    int field = -1;
    // Empty when MapRangeProblemOf objects to what the controls say.
    std::optional<AxisRange> range;
    bool editing = false;  // an end has the focus: its text may not be drawn yet
};

// An end as the window reads it (an empty end is none, not 0).
std::optional<double> RangeEnd(const QLineEdit& edit) {
    // Whatever the reader gives no value for comes back as nullopt; the reason is dropped, since
    // ShownAxis only needs to know that there is no end.
    const auto end = ReadRangeEnd(edit.text().toStdString());
    return end ? std::optional(*end) : std::nullopt;
}

// Finds the controls by object name, so "x" leads to xInput, xFrom, xTo and xLog; renaming one in
// the window breaks the lookup. Nullopt means a control is missing, while an axis that is there
// but cannot be drawn comes back with an empty range.
std::optional<AxisShown> ShownAxis(const VerdictMapWindow& map, const QString& name,
                                   const CalculationInputs& inputs) {
    const auto* input = map.findChild<QComboBox*>(name + QStringLiteral("Input"));
    const auto* from = map.findChild<QLineEdit*>(name + QStringLiteral("From"));
    const auto* to = map.findChild<QLineEdit*>(name + QStringLiteral("To"));
    const auto* log = map.findChild<QCheckBox*>(name + QStringLiteral("Log"));
    if (!input || !from || !to || !log)
        return std::nullopt;
    AxisShown axis;
    // toInt of an invalid QVariant is 0, which would pass for input 0, so a list without a current
    // item is told apart first.
    axis.field = input->currentData().isValid() ? input->currentData().toInt() : -1;
    const std::optional<double> low = RangeEnd(*from);
    const std::optional<double> high = RangeEnd(*to);
    // A missing end goes in as NaN, which leaves the judgement of the whole range to the map's own
    // rule instead of repeating it here.
    const AxisRange range{low.value_or(NAN), high.value_or(NAN),
                          log->isChecked() ? AxisScale::Logarithmic : AxisScale::Linear};
    if (!MapRangeProblemOf(inputs, axis.field, range))
        axis.range = range;
    // The focus widget is null when no widget of the application has the focus; both ends were
    // found above, so null matches neither.
    const QWidget* focus = QApplication::focusWidget();
    axis.editing = focus == from || focus == to;
    return axis;
}

// The list has to offer the case's inputs in the same order, not just the same set. The combo box
// is used without a null check, so ShownAxis must have found it for this name before.
std::optional<QString> BrokenAxisList(const VerdictMapWindow& map, const QString& name,
                                      const std::vector<int>& fields) {
    const auto* input = map.findChild<QComboBox*>(name + QStringLiteral("Input"));
    // The counts are compared first, which keeps the loop from reading past the end of `fields`
    // when the list is the longer one.
    bool same = input->count() == static_cast<int>(fields.size());
    for (int i = 0; same && i < input->count(); ++i)
        same = input->itemData(i).toInt() == fields[static_cast<std::size_t>(i)];
    if (!same)
        return QStringLiteral("map: the %1 axis lists %2 inputs, the case reads %3")
            .arg(name)
            .arg(input->count())
            .arg(fields.size());
    return std::nullopt;
}

// Compares one axis of a request with its controls. Unless an end is being edited, `shown.range`
// must hold a value; BrokenMapRule returns before this call when it does not.
std::optional<QString> BrokenRequestAxis(const MapAxis& axis, const AxisShown& shown,
                                         const QString& name) {
    if (axis.field != shown.field)
        return QStringLiteral("map: the %1 axis maps input %2, its list shows %3")
            .arg(name)
            .arg(axis.field)
            .arg(shown.field);
    // The input is compared even now, but the ends under edit may be ahead of the request.
    if (shown.editing)
        return std::nullopt;
    const AxisRange& range = *shown.range;
    // The ends must be exactly equal, without a tolerance.
    if (axis.range.from != range.from || axis.range.to != range.to ||
        axis.range.scale != range.scale)
        return QStringLiteral(
                   "map: the %1 axis runs from %2 to %3 (%4), its controls say %5 to "
                   "%6 (%7)")
            .arg(name, Number(axis.range.from), Number(axis.range.to))
            .arg(static_cast<int>(axis.range.scale))
            .arg(Number(range.from), Number(range.to))
            .arg(static_cast<int>(range.scale));
    return std::nullopt;
}

// The first input in which two cases differ, with both values.
QString CaseDifference(const SizingCase& shown, const SizingCase& form) {
    for (const CaseInput& field : kCaseInputs) {
        // An input is held either as text or as a selection number; a null text member pointer
        // marks the second kind.
        const QString a =
            field.text ? FromUtf8(shown.*field.text) : QString::number(shown.*field.selection);
        const QString b =
            field.text ? FromUtf8(form.*field.text) : QString::number(form.*field.selection);
        // The whole texts are compared but only their first 40 characters are reported, so two
        // long texts that part later look alike in the message.
        if (a != b)
            return QStringLiteral("%1 \"%2\" where the form has \"%3\"")
                .arg(FromUtf8(field.control), a.left(40), b.left(40));
    }
    // Empty when no listed input differs. As the caller has already found the cases unequal, the
    // difference then lies outside kCaseInputs.
    return {};
}

// Units are compared member by member, so a unit added to DisplayUnits counts here only once it is
// added to this line.
bool SameUnits(const DisplayUnits& a, const DisplayUnits& b) {
    return a.speed == b.speed && a.torque == b.torque && a.angle == b.angle;
}

// The map's latest request is the form's case over the axes its controls show.
std::optional<QString> BrokenMapRule(CTorvexDlg& dialog, const VerdictMapWindow& map,
                                     const CalculationInputs& inputs) {
    const std::vector<int> fields = MapInputsOf(inputs);
    // Two inputs are the least a map needs, since its axes must map different ones.
    const bool mappable = dialog.State().inputReadyMask == INPUT_READY_ALL && fields.size() >= 2;
    // Read once, so that the checks below judge one and the same request.
    const std::optional<MapRequest> pending = map.PendingRequest();
    if (!mappable) {
        // For such a case nothing may be left over: no request under way, no picture and no
        // request belonging to a picture.
        if (pending || map.Picture() || map.ShownRequest())
            return QStringLiteral("map: a map is %1 of a case the form cannot calculate")
                .arg(pending ? QStringLiteral("computed") : QStringLiteral("shown"));
        return std::nullopt;
    }
    // This comes before BrokenAxisList, which relies on the lists having been found.
    const std::optional<AxisShown> x = ShownAxis(map, QStringLiteral("x"), inputs);
    const std::optional<AxisShown> y = ShownAxis(map, QStringLiteral("y"), inputs);
    if (!x || !y)
        return QStringLiteral("map: an axis control is missing");
    for (const QString& name : {QStringLiteral("x"), QStringLiteral("y")}) {
        if (auto broken = BrokenAxisList(map, name, fields))
            return broken;
    }
    if (x->field == y->field)
        return QStringLiteral("map: both axes map input %1").arg(x->field);
    // One bad axis is enough to stop the map. Past this point each axis has a range or is being
    // edited, which is what BrokenRequestAxis requires.
    if ((!x->range && !x->editing) || (!y->range && !y->editing)) {
        // A range that cannot be drawn: the last map stays, nothing new is computed.
        if (pending)
            return QStringLiteral("map: a map is computed over a range its controls cannot draw");
        return std::nullopt;
    }
    // While an end is being edited, the range last entered may be one that cannot be drawn, and
    // the map shown one of an earlier case; a map being computed is of the form's case.
    if ((x->editing || y->editing) && !pending)
        return std::nullopt;
    // A request under way is newer than the one shown, so it is the one that must match the form;
    // the map still on display may lag behind.
    const std::optional<MapRequest>& latest = pending ? pending : map.ShownRequest();
    if (!latest)
        return QStringLiteral("map: no map of the form's case is computed or shown");
    if (latest->inputs.form != inputs.form)
        return QStringLiteral("map: the map is of other inputs than the form's: ") +
               CaseDifference(latest->inputs.form, inputs.form);
    if (latest->inputs.currentMechanism != inputs.currentMechanism ||
        !SameUnits(latest->inputs.units, inputs.units))
        return QStringLiteral(
            "map: the map is of another mechanism or other units than the form's");
    if (auto broken = BrokenRequestAxis(latest->x, *x, QStringLiteral("x")))
        return broken;
    return BrokenRequestAxis(latest->y, *y, QStringLiteral("y"));
}

// The verdict a Calculate of `form` gives, as a map cell holds it.
Verdict CalculatedVerdict(const SizingCase& form, const CalculationInputs& of) {
    // Only the case is replaced. The mechanism and the units stay those of the request, otherwise
    // the verdict would come from another calculation than the cell's.
    const CalculatedMove move = CalculateMove({form, of.currentMechanism, of.units});
    return VerdictOfMark(move.result.verdictMark);
}

// Builds the cell's own case and calculates it afresh. The column and row must lie inside the map,
// and its sizes must have been checked, because the message indexes the axis texts directly.
std::optional<QString> BrokenCell(const MapRequest& request, const VerdictMap& map,
                                  std::size_t column, std::size_t row) {
    const SizingCase cell = CellCase(request, map, column, row);
    const Verdict want = CalculatedVerdict(cell, request.inputs);
    if (map.at(column, row) != want)
        return QStringLiteral("map: cell %1,%2 (%3, %4) holds verdict %5, a Calculate gives %6")
            .arg(column)
            .arg(row)
            .arg(FromUtf8(map.x.texts[column]), FromUtf8(map.y.texts[row]))
            .arg(static_cast<int>(map.at(column, row)))
            .arg(static_cast<int>(want));
    return std::nullopt;
}

// The cells of one axis: as many as asked, each value the one its text reads as, and the
// current cell, when the form's value lies inside the range, holding the form's own text.
std::optional<QString> BrokenAxisCells(const AxisCells& cells, const AxisRange& range, int count,
                                       const std::string& formText, const QString& name) {
    // The sizes come first because the loop below indexes values by the position of a text. Edges
    // enclose the cells, so 4 cells have 5 edges.
    if (cells.texts.size() != static_cast<std::size_t>(count) ||
        cells.values.size() != cells.texts.size() || cells.edges.size() != cells.texts.size() + 1)
        return QStringLiteral("map: the %1 axis has %2 cells, %3 values and %4 edges for %5")
            .arg(name)
            .arg(cells.texts.size())
            .arg(cells.values.size())
            .arg(cells.edges.size())
            .arg(count);
    for (std::size_t i = 0; i < cells.texts.size(); ++i) {
        // The text is what a cell's case is calculated from, so the stored value must be the
        // number that text reads as; two unreadable ones count as equal.
        const double read = ReadNumber(cells.texts[i]);
        if (!Same(read, cells.values[i]))
            return QStringLiteral("map: %1 cell %2 reads \"%3\" as %4")
                .arg(name)
                .arg(i)
                .arg(FromUtf8(cells.texts[i]), Number(cells.values[i]));
    }
    // Where the form's value lies along the range, from 0 to 1 on the axis's scale.
    const bool log = range.scale == AxisScale::Logarithmic;
    // On a logarithmic axis equal ratios take equal lengths: in a range of 1 to 100 the value 10
    // lies at (1 - 0) / (2 - 0) = 0.5, on a linear one at 9 / 99, about 0.09.
    const auto scaled = [log](double v) { return log ? std::log10(v) : v; };
    const double value = ReadNumber(formText);
    const double along =
        (scaled(value) - scaled(range.from)) / (scaled(range.to) - scaled(range.from));
    // Closer to an end than a double tells apart, the value may fall just outside.
    constexpr double kEndMargin = 1e-9;
    // A value of zero or less has no place on a logarithmic axis. If the text is not a number, or
    // both ends are equal, `along` is NaN or infinite, one of the comparisons fails and no current
    // cell is demanded.
    const bool inside = (!log || value > 0) && along > kEndMargin && along < 1 - kEndMargin;
    // The rule goes one way only: a current cell for a value at or beyond an end is not reported.
    if (inside && !cells.current)
        return QStringLiteral(
                   "map: the form's %1 value %2 lies in the range %3 to %4 (%5) but "
                   "has no cell")
            .arg(name, FromUtf8(formText), Number(range.from), Number(range.to))
            .arg(static_cast<int>(range.scale));
    // Compared as text, so another spelling of the same number is a difference too.
    if (cells.current && cells.texts[*cells.current] != formText)
        return QStringLiteral("map: the current %1 cell holds \"%2\", the form \"%3\"")
            .arg(name, FromUtf8(cells.texts[*cells.current]), FromUtf8(formText));
    return std::nullopt;
}

// ---- All motors and the speed-torque view ----------------------------------------------------

QString SizingDifference(const MotorSizing& shown, const MotorSizing& want) {
    // The first difference between two sizings of a motor, or an empty string when they agree.
    // Results are compared as the texts they are displayed as, so a deviation hidden by rounding
    // does not count.
    for (const ResultField& field : kResultFields) {
        if (shown.result.*field.text != want.result.*field.text)
            return QStringLiteral("%1 \"%2\" where the case gives \"%3\"")
                .arg(FromUtf8(field.control), FromUtf8(shown.result.*field.text),
                     FromUtf8(want.result.*field.text));
    }
    if (shown.loadFactor != want.loadFactor)
        return QStringLiteral("load factor \"%1\" where the case gives \"%2\"")
            .arg(FromUtf8(shown.loadFactor), FromUtf8(want.loadFactor));
    if (shown.motorMaxSpeed != want.motorMaxSpeed || shown.verdictFlags != want.verdictFlags ||
        shown.smallestPassing != want.smallestPassing)
        return QStringLiteral("maximum speed, verdict flags or smallest mark differ");
    return {};
}

// Rows must be there exactly when the ready mask allows a comparison, and each must equal a fresh
// CompareMotors of the form's inputs.
std::optional<QString> BrokenAllMotorsRule(CTorvexDlg& dialog, const AllMotorsWindow& window,
                                           const CalculationInputs& inputs) {
    const std::optional<MotorComparison>& rows = window.Model().Rows();
    const bool comparable = CanCompareMotors(dialog.State().inputReadyMask);
    if (rows.has_value() != comparable)
        return QStringLiteral("all motors: rows are %1 with the mask at %2")
            .arg(rows ? QStringLiteral("shown") : QStringLiteral("missing"))
            .arg(dialog.State().inputReadyMask);
    if (!rows)
        return std::nullopt;
    // The graph's size is an input of the comparison, so the expected rows are computed with the
    // size the dialog's torque graph has now.
    const QSize graph = TorqueGraphSize(dialog);
    const MotorComparison want = CompareMotors(inputs, res::VerdictMessagesOf(dialog.Resources()),
                                               MakeGraphGeometry(graph.width(), graph.height()));
    // The position of a row is the motor's number, which BrokenAgreement relies on as well.
    for (std::size_t motor = 0; motor < want.size(); ++motor) {
        if (const QString difference = SizingDifference((*rows)[motor], want[motor]);
            !difference.isEmpty())
            return QStringLiteral("all motors: the row of motor %1 shows %2")
                .arg(motor)
                .arg(difference);
    }
    return std::nullopt;
}

// An incomplete form may show the curve of its motor but nothing of a move; a complete one must
// show the figures of a freshly calculated move.
std::optional<QString> BrokenSpeedTorqueRule(CTorvexDlg& dialog, const SpeedTorqueWindow& window,
                                             const CalculationInputs& inputs) {
    const int unit = inputs.units.torque;
    const SpeedTorqueView& shown = window.Chart().View();
    if (dialog.State().inputReadyMask != INPUT_READY_ALL) {
        if (!window.RmsText().isEmpty() || !window.LoadFactorText().isEmpty() ||
            !window.DwellText().isEmpty() || shown.hasMove)
            return QStringLiteral("speed-torque: a move is shown for a form that is not complete");
        // The curve does not depend on the rest of the form, so it has to follow the chosen motor
        // even while inputs are missing.
        if (shown.motor != MotorCurveView(inputs.form.motorModel, unit).motor)
            return QStringLiteral("speed-torque: the curve of motor %1 is shown, the form has %2")
                .arg(FromUtf8(shown.motor))
                .arg(inputs.form.motorModel);
        return std::nullopt;
    }
    const SpeedTorqueView view = SpeedTorqueOf(inputs);
    const res::SpeedTorqueReadouts readouts = res::SpeedTorqueReadoutsOf(dialog.Resources(), view);
    if (window.RmsText() != FromUtf8(readouts.rms) ||
        window.DwellText() != FromUtf8(readouts.dwell))
        return QStringLiteral(
                   "speed-torque: RMS \"%1\" and rest \"%2\", the form's move gives "
                   "\"%3\" and \"%4\"")
            .arg(window.RmsText(), window.DwellText(), FromUtf8(readouts.rms),
                 FromUtf8(readouts.dwell));
    // The top speed may be NaN on both sides, hence Same and not ==.
    if (shown.motor != view.motor || !shown.hasMove || !Same(shown.topSpeed, view.topSpeed) ||
        shown.torqueDisplayUnit != view.torqueDisplayUnit)
        return QStringLiteral(
                   "speed-torque: the chart shows motor %1 at %2 min-1 in unit %3, "
                   "the form's move is motor %4 at %5 in unit %6")
            .arg(FromUtf8(shown.motor), Number(shown.topSpeed))
            .arg(shown.torqueDisplayUnit)
            .arg(FromUtf8(view.motor), Number(view.topSpeed))
            .arg(view.torqueDisplayUnit);
    const QSize graph = TorqueGraphSize(dialog);
    const double loadFactor = SimulatedLoadFactor(inputs.form, CalculateMove(inputs), unit,
                                                  graph.width(), graph.height());
    // Only a finite load factor has an expected text here; for any other the window's wording is
    // not compared.
    if (std::isfinite(loadFactor) &&
        window.LoadFactorText() != FromUtf8(FormatResult(loadFactor)) + QStringLiteral(" %"))
        return QStringLiteral("speed-torque: load factor \"%1\", the form's move gives %2")
            .arg(window.LoadFactorText(), Number(loadFactor));
    return std::nullopt;
}

// Both windows give the form's motor one load factor, and after a Calculate of the inputs the
// form still holds, the form's figures.
std::optional<QString> BrokenAgreement(CTorvexDlg& dialog, const AllMotorsWindow* motors,
                                       const SpeedTorqueWindow* speedTorque,
                                       const CalculationInputs& inputs,
                                       const FormSnapshot& before) {
    const int motor = inputs.form.motorModel;
    // Stays null when the window is closed, has no rows, or the form's motor number is outside the
    // table; the comparisons with a row are then skipped.
    const MotorSizing* row = nullptr;
    if (motors && motors->Model().Rows() && motor >= 0 && motor < kMotorCount)
        row = &(*motors->Model().Rows())[static_cast<std::size_t>(motor)];
    // The ending tells a load factor given as a number from an empty or differently worded
    // readout.
    const bool percent =
        speedTorque && speedTorque->LoadFactorText().endsWith(QStringLiteral(" %"));
    // The row holds the bare number, the window adds the unit: "63.2" agrees with "63.2 %".
    if (row && percent &&
        speedTorque->LoadFactorText() != FromUtf8(row->loadFactor) + QStringLiteral(" %"))
        return QStringLiteral(
                   "the load factor of motor %1 is \"%2\" in all motors, \"%3\" in "
                   "the speed-torque view")
            .arg(motor)
            .arg(FromUtf8(row->loadFactor), speedTorque->LoadFactorText());
    // The form keeps the results of its last Calculate while inputs change, so its figures can be
    // held against the windows only if that calculation was of the very case the form has now.
    if (!before.calculatedFrom || *before.calculatedFrom != inputs.form)
        return std::nullopt;
    const QString shownLoadFactor = dialog.Text(res::IDC_R_LOAD_FACTOR);
    if (row) {
        // Each result is compared with the text in the form's own control, found through the
        // control name in the field table.
        for (const ResultField& field : kResultFields) {
            const QString shown = dialog.Text(dialog.ControlId(field.control));
            if (shown != FromUtf8(row->result.*field.text))
                return QStringLiteral("all motors: motor %1 has %2 \"%3\", the form shows \"%4\"")
                    .arg(motor)
                    .arg(FromUtf8(field.control), FromUtf8(row->result.*field.text), shown);
        }
        if (FromUtf8(row->loadFactor) != shownLoadFactor)
            return QStringLiteral("all motors: motor %1 has load factor \"%2\", the form \"%3\"")
                .arg(motor)
                .arg(FromUtf8(row->loadFactor), shownLoadFactor);
    }
    // This needs no row, so the two load factors are compared even when the window of all motors
    // is closed.
    if (percent && speedTorque->LoadFactorText() != shownLoadFactor + QStringLiteral(" %"))
        return QStringLiteral("speed-torque: load factor \"%1\", the form shows \"%2\"")
            .arg(speedTorque->LoadFactorText(), shownLoadFactor);
    return std::nullopt;
}

// The window of the given type if it is open and visible, otherwise null. Only direct children of
// the dialog are searched, so a tool window must have the dialog itself as its parent.
template <typename Window>
const Window* Shown(const CTorvexDlg& dialog) {
    const auto* window = dialog.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    return window && window->isVisible() ? window : nullptr;
}

}  // namespace

// To be called after an action, with the form's snapshot from before it. The windows are checked
// singly first, so that a window wrong by itself is reported as such and not as a disagreement;
// BrokenAgreement accepts null for either of its windows.
std::optional<QString> BrokenToolWindowRule(CTorvexDlg& dialog, const FormSnapshot& before) {
    const auto* map = Shown<VerdictMapWindow>(dialog);
    const auto* motors = Shown<AllMotorsWindow>(dialog);
    const auto* speedTorque = Shown<SpeedTorqueWindow>(dialog);
    if (!map && !motors && !speedTorque)
        return std::nullopt;
    // Read once for all checks, so every window is measured against the same inputs.
    const CalculationInputs inputs = dialog.CurrentInputs();
    if (map) {
        if (auto broken = BrokenMapRule(dialog, *map, inputs))
            return broken;
    }
    if (motors) {
        if (auto broken = BrokenAllMotorsRule(dialog, *motors, inputs))
            return broken;
    }
    if (speedTorque) {
        if (auto broken = BrokenSpeedTorqueRule(dialog, *speedTorque, inputs))
            return broken;
    }
    return BrokenAgreement(dialog, motors, speedTorque, inputs, before);
}

// `pick(n)` must return a number from 0 to n - 1, as it is used as an index. `cellsChecked` grows
// by one for each cell compared, including the one that fails.
std::optional<QString> BrokenFinishedMap(CTorvexDlg& dialog, const std::function<int(int)>& pick,
                                         long& cellsChecked) {
    auto* window = dialog.findChild<VerdictMapWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window || !window->isVisible())
        return std::nullopt;
    // The wait comes before the inputs and the request are read, so that the rules see the
    // finished map and not one under way.
    window->WaitForMap();
    const CalculationInputs inputs = dialog.CurrentInputs();
    if (auto broken = BrokenMapRule(dialog, *window, inputs))
        return broken;
    if (window->PendingRequest())
        return QStringLiteral("map: still computing once it was waited for");
    const VerdictMapPicture* picture = window->Picture();
    const std::optional<MapRequest>& request = window->ShownRequest();
    // BrokenMapRule also passes when there is rightly no map, for example for an incomplete form;
    // then there are no cells to check.
    if (!picture || !request)
        return std::nullopt;
    const VerdictMap& map = picture->map;
    // The cells lie in one flat container, so their number must be the product before single cells
    // are looked up.
    if (map.cells.size() != map.columns() * map.rows())
        return QStringLiteral("map: %1 cells for %2 x %3")
            .arg(map.cells.size())
            .arg(map.columns())
            .arg(map.rows());
    // From here the map is measured against its own request, not the form: while a range end is
    // being edited, BrokenMapRule lets a map of an earlier case stand.
    if (auto broken =
            BrokenAxisCells(map.x, request->x.range, request->columns,
                            InputText(request->inputs.form, request->x.field), QStringLiteral("x")))
        return broken;
    if (auto broken =
            BrokenAxisCells(map.y, request->y.range, request->rows,
                            InputText(request->inputs.form, request->y.field), QStringLiteral("y")))
        return broken;
    // Checked separately, because the sampled grid below may step over it.
    if (map.x.current && map.y.current) {
        ++cellsChecked;
        // The current cell is the form's own case.
        const Verdict want = CalculatedVerdict(request->inputs.form, request->inputs);
        if (map.at(*map.x.current, *map.y.current) != want)
            return QStringLiteral("map: the current cell holds verdict %1, the form's case %2")
                .arg(static_cast<int>(map.at(*map.x.current, *map.y.current)))
                .arg(static_cast<int>(want));
    }
    // Every kCellStride-th cell of every kCellStride-th row, from a chosen cell near the corner.
    const auto first = [&](std::size_t cells) {
        // Limiting the choice to the axis length keeps the start inside a short axis: 5 cells give
        // a start from 0 to 4. A longer one starts below 8, so 24 columns from 5 on are checked at
        // 5, 13 and 21.
        return static_cast<std::size_t>(pick(static_cast<int>(std::min(cells, kCellStride))));
    };
    // The row is picked before the column. If `pick` draws from a seeded generator, swapping the
    // two calls would change which cells a seed checks.
    const std::size_t firstRow = first(map.rows());
    const std::size_t firstColumn = first(map.columns());
    for (std::size_t row = firstRow; row < map.rows(); row += kCellStride) {
        for (std::size_t column = firstColumn; column < map.columns(); column += kCellStride) {
            ++cellsChecked;
            if (auto broken = BrokenCell(*request, map, column, row))
                return broken;
        }
    }
    return std::nullopt;
}

}  // namespace torvex::monkey
