/*
 * Draws the verdict map of the form's case in a window of its own and keeps it up to date. A
 * change of the form enters through FollowForm, which picks the axes' inputs and ranges; for a
 * case that can be mapped, that and the user's edits lead to Recompute, which turns the controls
 * into a request or shows why it cannot. StartComputation hands the request to a worker thread,
 * whose result comes back as a queued call to MapComputed on the window's thread. m_generation
 * ties a result to its request, so an overtaken one is dropped.
 */
#include "explore/VerdictMapWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/MapDefaults.h"
#include "analysis/MapRangeRule.h"
#include "analysis/qt/VerdictMapPainter.h"
#include "base/qt/Utf8Text.h"
#include "engine/CaseInputs.h"
#include "engine/InputDomains.h"
#include "engine/InputReadyMask.h"
#include "engine/NumberText.h"
#include "explore/MapView.h"
#include "explore/PictureFile.h"
#include "explore/ResourceText.h"
#include "form/FieldMark.h"
#include "form/TorvexDlg.h"
#include "res/MessageIds.h"
#include "res/VerdictMapTexts.h"

namespace torvex {
namespace {

// Used for the columns and the rows alike, so one map takes 200 x 200 = 40,000 verdicts.
constexpr int kMapCells = 200;
constexpr int kRangeEditWidth = 90;

// A range end as typed: a finite number, else nothing.
std::optional<double> RangeEnd(const QString& text) {
    const auto end = ReadRangeEnd(text.toStdString());
    return end ? std::optional(*end) : std::nullopt;
}

// Takes `auto` because AxisControls is a private type of the window, which a free function cannot
// name.
AxisScale ScaleOf(const auto& axis) {
    return axis.log->isChecked() ? AxisScale::Logarithmic : AxisScale::Linear;
}

// Both ends count as inside, and they may stand in either order: 5 lies in a range from 10 to 2. A
// NAN value fails both comparisons and so lies in no range.
bool Contains(const AxisRange& range, double value) {
    return value >= std::min(range.from, range.to) && value <= std::max(range.from, range.to);
}

}  // namespace

VerdictMapWindow::VerdictMapWindow(CTorvexDlg& dialog)
    : QWidget(&dialog, Qt::Window), m_dialog(dialog) {
    setWindowTitle(Tr(res::IDS_MAP_TITLE));
    BuildControls();
    m_subscription = m_dialog.Model().Subscribe([this](unsigned) { FollowForm(); });
    // The window is not visible yet, so this call returns at once; the first showEvent does the
    // first real reading of the form.
    FollowForm();
}

// Unsubscribing comes first so that no change of the model reaches a window that is going away.
// The worker uses `this` and m_cancelled, and destroying a joinable std::thread ends the program,
// so it has to be joined here.
VerdictMapWindow::~VerdictMapWindow() {
    m_dialog.Model().Unsubscribe(m_subscription);
    StopComputation();
}

QString VerdictMapWindow::Tr(int id) const {
    return ResourceText(m_dialog.Resources(), id);
}

void VerdictMapWindow::BuildControls() {
    auto* grid = new QGridLayout;
    const std::array<int, 2> captions{res::IDS_MAP_X_AXIS, res::IDS_MAP_Y_AXIS};
    const std::array<QString, 2> names{QStringLiteral("x"), QStringLiteral("y")};
    for (int i = 0; i < 2; ++i) {
        AxisControls& axis = m_axes[static_cast<std::size_t>(i)];
        axis.input = new QComboBox(this);
        // Wide enough for the longest input name with its unit.
        axis.input->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        axis.from = new QLineEdit(this);
        axis.to = new QLineEdit(this);
        axis.log = new QCheckBox(Tr(res::IDS_MAP_LOG), this);
        const QString& name = names[static_cast<std::size_t>(i)];
        axis.input->setObjectName(name + QStringLiteral("Input"));
        axis.from->setObjectName(name + QStringLiteral("From"));
        axis.to->setObjectName(name + QStringLiteral("To"));
        axis.log->setObjectName(name + QStringLiteral("Log"));
        axis.from->setMaximumWidth(kRangeEditWidth);
        axis.to->setMaximumWidth(kRangeEditWidth);
        auto* caption = new QLabel(Tr(captions[static_cast<std::size_t>(i)]), this);
        caption->setBuddy(axis.input);
        grid->addWidget(caption, i, 0);
        grid->addWidget(axis.input, i, 1);
        grid->addWidget(new QLabel(Tr(res::IDS_MAP_FROM), this), i, 2);
        grid->addWidget(axis.from, i, 3);
        grid->addWidget(new QLabel(Tr(res::IDS_MAP_TO), this), i, 4);
        grid->addWidget(axis.to, i, 5);
        grid->addWidget(axis.log, i, 6);
        // Qt emits activated for a user's choice but not for setCurrentIndex, which is why
        // ChooseAxis and UseAxisChoices emit it themselves.
        connect(axis.input, &QComboBox::activated, this, [this, i] { AxisInputChosen(i); });
        // A typed end makes the range the user's; it is drawn once the edit is left.
        for (QLineEdit* end : {axis.from, axis.to}) {
            // textEdited stays silent on setText, so the default ends that ShowRange writes are
            // not taken for the user's.
            connect(end, &QLineEdit::textEdited, this,
                    [this, i] { m_axes[static_cast<std::size_t>(i)].rangeEdited = true; });
            connect(end, &QLineEdit::editingFinished, this, &VerdictMapWindow::Recompute);
        }
        // Unlike textEdited, toggled also fires when code sets the box; ShowRange and ChooseAxis
        // block its signals for that reason.
        connect(axis.log, &QCheckBox::toggled, this, [this, i] { RangeEdited(i); });
    }
    grid->setColumnStretch(1, 1);
    auto* defaults = new QPushButton(Tr(res::IDS_MAP_DEFAULT_RANGES), this);
    m_export = new QPushButton(Tr(res::IDS_MAP_EXPORT), this);
    m_export->setEnabled(false);
    connect(defaults, &QPushButton::clicked, this, &VerdictMapWindow::DefaultRanges);
    connect(m_export, &QPushButton::clicked, this, &VerdictMapWindow::ExportPicture);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(defaults);
    buttons->addWidget(m_export);

    m_view = new MapView(this);
    connect(m_view, &MapView::CellClicked, this, &VerdictMapWindow::CellClicked);
    m_view->SetCellTip(
        [this](std::size_t column, std::size_t row) { return CellTip(column, row); });
    m_status = new QLabel(this);
    m_status->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_status);
}

// The picture has to be gone before ShowRefusal runs, because that enables Export whenever
// m_picture is set. The reason is written last and stays as the status, which ExportTo returns
// when there is no map.
void VerdictMapWindow::ShowNoMap(const QString& reason) {
    StopComputation();
    m_pending = false;
    m_picture.reset();
    m_shownRequest.reset();
    m_view->Show(nullptr);
    ShowRefusal(std::nullopt);
    m_status->setText(reason);
}

// Changes made while the window was hidden were skipped by FollowForm, so the form is read afresh
// here.
void VerdictMapWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowForm();
}

// The finished picture is kept; just the running computation is given up. No MapComputed will
// follow it, so m_pending is cleared, or WaitForMap would not return.
void VerdictMapWindow::hideEvent(QHideEvent* event) {
    StopComputation();
    m_pending = false;
    QWidget::hideEvent(event);
}

void VerdictMapWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ShowRangeMarks();  // the marks follow their fields
}

void VerdictMapWindow::FollowForm() {
    if (!isVisible()) {
        return;
    }
    m_base.inputs = m_dialog.CurrentInputs();
    const std::vector<int> fields = MapInputsOf(m_base.inputs);
    // A map shows what Calculate would say, so only of a case that can be calculated.
    const bool complete = m_dialog.Model().CanCalculate();
    // The axes need two different inputs, so a case that offers fewer than two has no map.
    m_haveCase = complete && fields.size() >= 2;
    if (!m_haveCase) {
        ShowNoMap(Tr(complete ? res::IDS_MAP_NO_INPUTS : res::IDS_MAP_INCOMPLETE));
        return;
    }
    // Each axis keeps its input while the case reads it; the two never share one.
    const auto available = [&](int field) {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    };
    // A new map shows the inputs that decide the case.
    const std::optional<MapRequest> decision = available(m_fields[0]) && available(m_fields[1])
                                                   ? std::nullopt
                                                   : DefaultMapRequest(m_base.inputs);
    const int x = available(m_fields[0]) ? m_fields[0] : decision->x.field;
    // If the case reads fields 3, 5 and 8 and the axes had 5 and 2, x stays 5 and y becomes -1 for
    // now. It then takes the y of the default request, unless that is 5 as well; in that case it
    // becomes 3, the first field that is not x.
    int y = available(m_fields[1]) && m_fields[1] != x ? m_fields[1] : -1;
    if (y < 0) {
        y = decision && decision->y.field != x
                ? decision->y.field
                : *std::find_if(fields.begin(), fields.end(),
                                [&](int field) { return field != x; });
    }
    const std::array<int, 2> wanted{x, y};
    const std::array<int, 2> before = m_fields;
    // Set for both axes before the loop, since DefaultRangeOf reads the pair even when asked for
    // one axis. The old pair in `before` tells which axis changed.
    m_fields = wanted;
    for (std::size_t i = 0; i < 2; ++i) {
        AxisControls& axis = m_axes[i];
        // A range of another input, or of the input in another unit, says nothing of this one.
        const std::string unit = MapInputUnit(m_base.inputs, wanted[i]);
        const bool changed = before[i] != wanted[i] || axis.unit != unit;
        axis.unit = unit;
        FillAxis(axis, wanted[i], fields);
        if (changed) {
            axis.rangeEdited = false;
        }
        // A range of the user's stays; a default one follows the value when it leaves it, or
        // when the rule refuses it (it was made around a value the input cannot take).
        const double value = ReadNumber(InputText(m_base.inputs.form, wanted[i]));
        const std::optional<double> from = RangeEnd(axis.from->text());
        const std::optional<double> to = RangeEnd(axis.to->text());
        const bool inside = from && to && Contains({*from, *to}, value);
        // An end that cannot be read makes `inside` false, and the || then skips the part that
        // dereferences from and to. For a default range of 1 to 9, a form value of 12 is outside
        // and brings a new default; a range the user edited stays as it is.
        const bool refused =
            !inside || MapRangeProblemOf(m_base.inputs, wanted[i], {*from, *to, ScaleOf(axis)});
        if (!axis.rangeEdited && (changed || refused)) {
            ShowRange(axis, DefaultRangeOf(i));
        }
    }
    // Runs even when both axes stayed the same, because the other inputs of the case decide the
    // verdicts too.
    Recompute();
}

void VerdictMapWindow::FillAxis(AxisControls& axis, int wantedField,
                                const std::vector<int>& fields) {
    const QSignalBlocker blocker(axis.input);
    axis.input->clear();
    // The field number travels as the item's data, so AxisInputChosen and ChooseAxis work with
    // fields and do not depend on the order of the list.
    for (const int field : fields) {
        axis.input->addItem(FromUtf8(res::MapAxisTitle(m_dialog.Resources(), m_base.inputs, field)),
                            field);
    }
    axis.input->setCurrentIndex(axis.input->findData(wantedField));
    // A longer input name widens the window so that the list shows it whole.
    if (const int wanted = sizeHint().width(); isVisible() && width() < wanted) {
        resize(wanted, height());
    }
}

// The ranges of both axes are worked out as a pair and one is returned, so m_fields must already
// hold both final inputs.
AxisRange VerdictMapWindow::DefaultRangeOf(std::size_t axis) const {
    return DefaultMapRanges(m_base.inputs, m_fields)[axis];
}

void VerdictMapWindow::ShowRange(AxisControls& axis, const AxisRange& range) {
    // Without the blocker, setChecked could call RangeEdited, which would mark this range as the
    // user's and start a computation in the middle of the update.
    const QSignalBlocker blockLog(axis.log);
    // A range that cannot be drawn leaves the ends for the user to enter.
    const bool usable = IsUsableRange(range);
    axis.from->setText(usable ? FromUtf8(AxisValueText(range.from)) : QString());
    axis.to->setText(usable ? FromUtf8(AxisValueText(range.to)) : QString());
    axis.log->setChecked(range.scale == AxisScale::Logarithmic);
}

// With axes 3 and 5, choosing 5 for x gives 5 and 3: both fields changed, so both axes get default
// ranges and lose what the user typed. Choosing the input an axis already has keeps its range.
void VerdictMapWindow::AxisInputChosen(int index) {
    const auto i = static_cast<std::size_t>(index);
    const std::array<int, 2> before = m_fields;
    const int chosen = m_axes[i].input->currentData().toInt();
    if (chosen == m_fields[1 - i]) {
        // Choosing the other axis's input swaps the two.
        m_fields[1 - i] = m_fields[i];
    }
    m_fields[i] = chosen;
    const std::vector<int> fields = MapInputsOf(m_base.inputs);
    // Starts after both fields are settled, and refills both lists because a swap changes the
    // selection of the other one too.
    for (std::size_t a = 0; a < 2; ++a) {
        FillAxis(m_axes[a], m_fields[a], fields);
        if (m_fields[a] != before[a]) {
            m_axes[a].rangeEdited = false;
            m_axes[a].unit = MapInputUnit(m_base.inputs, m_fields[a]);
            ShowRange(m_axes[a], DefaultRangeOf(a));
        }
    }
    Recompute();
}

// For changes that take effect at once. Typed ends set the flag on each keystroke instead and
// recompute when the edit is left.
void VerdictMapWindow::RangeEdited(int index) {
    m_axes[static_cast<std::size_t>(index)].rangeEdited = true;
    Recompute();
}

void VerdictMapWindow::DefaultRanges() {
    // Without a case there are no inputs to build a range around, so the controls stay untouched,
    // and Recompute returns early as well.
    for (std::size_t i = 0; i < 2 && m_haveCase; ++i) {
        m_axes[i].rangeEdited = false;
        ShowRange(m_axes[i], DefaultRangeOf(i));
    }
    Recompute();
}

// Starts from the case last read in m_base and fills in the grid and both axes. The first refused
// axis ends the work, so when both ranges are bad the x axis is the one reported.
Expected<MapRequest, VerdictMapWindow::RangeRefusal> VerdictMapWindow::RequestFromControls() const {
    MapRequest request = m_base;
    request.columns = kMapCells;
    request.rows = kMapCells;
    std::array<MapAxis*, 2> targets{&request.x, &request.y};
    for (std::size_t i = 0; i < 2; ++i) {
        const AxisControls& axis = m_axes[i];
        const int field = m_fields[i];
        const std::optional<double> from = RangeEnd(axis.from->text());
        const std::optional<double> to = RangeEnd(axis.to->text());
        // An end that is missing or not a finite number goes to the rule as NAN, so empty fields
        // take the same path as any other range.
        const AxisRange range{from.value_or(NAN), to.value_or(NAN), ScaleOf(axis)};
        const std::optional<MapRangeProblem> problem =
            MapRangeProblemOf(m_base.inputs, field, range);
        if (problem) {
            // When the range is not the user's and the rule refuses the default as well, the
            // form's value is what stands in the way. The message then names the input and that
            // value rather than the range.
            const bool noDefault =
                !axis.rangeEdited && MapRangeProblemOf(m_base.inputs, field, DefaultRangeOf(i));
            const QString reason = noDefault
                                       ? Tr(res::IDS_MAP_NO_DEFAULT_RANGE)
                                             .arg(axis.input->currentText(),
                                                  FromUtf8(InputText(m_base.inputs.form, field)))
                                       : FromUtf8(res::MapRangeProblemText(
                                             m_dialog.Resources(), m_base.inputs, field, *problem));
            return Unexpected(RangeRefusal{i, reason, problem->from, problem->to});
        }
        *targets[i] = {field, range};
    }
    return request;
}

void VerdictMapWindow::Recompute() {
    if (!m_haveCase) {
        return;
    }
    Expected<MapRequest, RangeRefusal> request = RequestFromControls();
    if (!request) {
        // The last map stays, greyed, until the range can be drawn.
        StopComputation();
        m_pending = false;
        m_status->setText(request.error().reason);
        ShowRefusal(request.error());
        return;
    }
    // Clears marks and greying left by an earlier refusal. A map already shown stays usable, for
    // export too, until the new one takes its place.
    ShowRefusal(std::nullopt);
    m_status->setText(Tr(res::IDS_MAP_COMPUTING));
    StartComputation(std::move(*request));
}

void VerdictMapWindow::ShowRefusal(const std::optional<RangeRefusal>& refusal) {
    for (std::size_t i = 0; i < 2; ++i) {
        const bool refused = refusal && refusal->axis == i;
        // All four reasons are written on each call, so old marks do not linger. A refusal of axis
        // 1 with just `from` at fault fills the first reason of y and empties the other three.
        m_axes[i].reasons = {refused && refusal->from ? refusal->reason : QString(),
                             refused && refusal->to ? refusal->reason : QString()};
    }
    ShowRangeMarks();
    m_view->SetStale(refusal.has_value());
    m_export->setEnabled(m_picture && !refusal);
}

void VerdictMapWindow::ShowRangeMarks() {
    for (AxisControls& axis : m_axes) {
        const std::array<QLineEdit*, 2> ends{axis.from, axis.to};
        for (std::size_t end = 0; end < 2; ++end) {
            const QString& reason = axis.reasons[end];
            // A reference to the pointer, so that a mark made here is stored in the axis and used
            // again by later calls, including those from resizeEvent.
            FieldMark*& mark = axis.marks[end];
            if (!mark && !reason.isEmpty()) {
                mark = new FieldMark(ends[end]);
            }
            if (mark) {
                mark->Show(reason);
            }
            ends[end]->setToolTip(reason);
        }
    }
}

const FieldMark* VerdictMapWindow::RangeMark(int axis, int end) const {
    // at() throws for an axis or end other than 0 and 1; a negative number becomes a huge index
    // and throws too.
    const AxisControls& controls = m_axes.at(static_cast<std::size_t>(axis));
    const FieldMark* mark = controls.marks.at(static_cast<std::size_t>(end));
    return mark && !mark->isHidden() ? mark : nullptr;
}

QString VerdictMapWindow::CellTip(std::size_t column, std::size_t row) const {
    if (!m_picture || !m_shownRequest) {
        return {};
    }
    // Uses the request of the map shown, not m_fields or m_computing, which may already describe
    // the next one.
    return FromUtf8(
        res::MapCellTip(m_dialog.Resources(), *m_shownRequest, m_picture->map, column, row));
}

void VerdictMapWindow::StartComputation(MapRequest request) {
    // Must come before the two lines below: it sets m_cancelled, which has to be false again for
    // the new worker, and assigning to a std::thread that is still joinable ends the program.
    StopComputation();
    m_cancelled = false;
    // If m_generation was 4, StopComputation made it 5 and this run is 6; its result counts only
    // while the number is still 6.
    const unsigned generation = ++m_generation;
    // Copied before the request is moved into the worker, which then reads its own copy and none
    // of the window's fields that may change meanwhile.
    m_computing = request;
    m_pending = true;
    // The worker stops at the next row once cancelled; the window joins it before it goes.
    m_worker = std::thread([this, request = std::move(request), generation] {
        std::optional<VerdictMap> map = ComputeVerdictMap(request, &m_cancelled);
        if (!map) {
            return;
        }
        // Shared so that the map outlives the worker until the queued call has run.
        auto shared = std::make_shared<VerdictMap>(std::move(*map));
        // Widgets may be touched on their own thread only, so the worker posts the result instead
        // of calling MapComputed directly.
        QMetaObject::invokeMethod(
            this, [this, generation, shared] { MapComputed(generation, shared); },
            Qt::QueuedConnection);
    });
}

// Blocks the caller until the worker has ended; the flag is set before the join, as otherwise the
// whole map would be waited for. m_pending is left alone, so a caller that keeps the window in use
// without starting a new map clears it.
void VerdictMapWindow::StopComputation() {
    m_cancelled = true;
    if (m_worker.joinable()) {
        m_worker.join();
    }
    // A map the worker finished meanwhile may still be on its way; it is no longer wanted.
    ++m_generation;
}

void VerdictMapWindow::MapComputed(unsigned generation, std::shared_ptr<VerdictMap> map) {
    if (generation != m_generation || !m_computing) {
        return;
    }
    m_pending = false;
    m_picture = std::make_unique<VerdictMapPicture>(
        res::VerdictMapPictureOf(m_dialog.Resources(), *m_computing, std::move(*map)));
    // Set together with the picture, so that a cell of the map is read with the inputs it was
    // computed for.
    m_shownRequest = m_computing;
    m_view->Show(m_picture.get());
    // A refused range would have raised the generation through StopComputation, so a map that gets
    // here belongs to ranges that can be drawn.
    m_export->setEnabled(true);
    m_status->setText(Tr(res::IDS_MAP_HINT));
}

// Events have to be processed while waiting, because MapComputed, which clears m_pending, arrives
// as a queued call on this same thread. Returns at once when nothing is pending.
void VerdictMapWindow::WaitForMap() {
    while (m_pending) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void VerdictMapWindow::ChooseAxis(int axis, int field, const QString& from, const QString& to,
                                  bool log) {
    AxisControls& controls = m_axes[static_cast<std::size_t>(axis)];
    const int index = controls.input->findData(field);
    if (index >= 0 && index != controls.input->currentIndex()) {
        controls.input->setCurrentIndex(index);
        // Runs AxisInputChosen, which may write a default range into the controls, so the ends and
        // the scale are set after it. A field the list does not hold leaves the input as it is,
        // and the range is still applied.
        emit controls.input->activated(index);
    }
    const QSignalBlocker blockLog(controls.log);
    controls.from->setText(from);
    controls.to->setText(to);
    controls.log->setChecked(log);
    RangeEdited(axis);
}

std::array<VerdictMapWindow::AxisChoice, 2> VerdictMapWindow::AxisChoices() const {
    std::array<AxisChoice, 2> choices;
    for (std::size_t i = 0; i < 2; ++i) {
        const AxisControls& axis = m_axes[i];
        choices[i].field = m_fields[i];
        choices[i].log = axis.log->isChecked();
        // The ends are kept as typed text, so a range that is still refused can be carried over as
        // well. Without a range, the field alone is enough to get the default again.
        if (axis.rangeEdited) {
            choices[i].range = std::array{axis.from->text(), axis.to->text()};
        }
    }
    return choices;
}

// The axes are set in order, which works with the swap in AxisInputChosen: from inputs 3 and 5 to
// 5 and 3, the first step swaps both and the second finds 3 already chosen. A choice without a
// range does not use its `log`, since the default range brings its own scale.
void VerdictMapWindow::UseAxisChoices(const std::array<AxisChoice, 2>& choices) {
    for (std::size_t i = 0; i < 2; ++i) {
        const AxisChoice& choice = choices[i];
        AxisControls& controls = m_axes[i];
        if (choice.range) {
            ChooseAxis(static_cast<int>(i), choice.field, (*choice.range)[0], (*choice.range)[1],
                       choice.log);
        } else if (const int index = controls.input->findData(choice.field);
                   index >= 0 && index != controls.input->currentIndex()) {
            controls.input->setCurrentIndex(index);
            emit controls.input->activated(index);
        }
    }
}

void VerdictMapWindow::CellClicked(std::size_t column, std::size_t row) {
    if (!m_picture || !m_shownRequest) {
        return;
    }
    // The two values go into the case as it is now, whatever else changed since the map.
    CaseModel& model = m_dialog.Model();
    // The column gives the x value and the row the y value. The fields come from the request of
    // the map shown, as the axes may already have other inputs while the next map is computed.
    model.Together([&] {
        (void)model.Type(KeyOfField(m_shownRequest->x.field), m_picture->map.x.texts.at(column));
        (void)model.Type(KeyOfField(m_shownRequest->y.field), m_picture->map.y.texts.at(row));
        model.Calculate();
    });
}

void VerdictMapWindow::ExportPicture() {
    if (!m_picture) {
        return;
    }
    QString path = QFileDialog::getSaveFileName(this, Tr(res::IDS_MAP_TITLE),
                                                QStringLiteral("verdict-map.png"),
                                                Tr(res::IDS_MAP_EXPORT_FILTER));
    // An empty path means the user cancelled the dialog.
    if (path.isEmpty()) {
        return;
    }
    const bool named = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ||
                       path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    // "map" becomes "map.png" and "map.jpg" becomes "map.jpg.png", while "map.SVG" stays, since
    // case is ignored.
    if (!named) {
        path += QStringLiteral(".png");
    }
    if (const auto exported = ExportTo(path); !exported) {
        QMessageBox::warning(this, Tr(res::IDS_MAP_TITLE),
                             Tr(res::IDS_MAP_EXPORT_FAILED).arg(exported.error()));
    }
}

Expected<void, QString> VerdictMapWindow::ExportTo(const QString& path) const {
    if (!m_picture || m_view->IsStale()) {
        return Unexpected(m_status->text());  // why there is no map, or none of these ranges
    }
    // The whole picture is built in memory before WritePictureFile is given the path.
    const QByteArray bytes =
        VerdictMapBytes(PictureFormatOfName(path.toStdString()), kMapPictureWidth,
                        kMapPictureHeight, *m_picture, FormPalette());
    return WritePictureFile(path, bytes, m_dialog.Resources());
}

}  // namespace torvex
