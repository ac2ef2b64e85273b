#include "explore/VerdictMapWindow.h"

#include <QAction>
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
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/qt/VerdictMapPainter.h"
#include "engine/InputDomains.h"
#include "engine/InputReadyMask.h"
#include "engine/NumberText.h"
#include "explore/MapView.h"
#include "explore/PictureFile.h"
#include "form/TorvexDlg.h"
#include "res/CaseFieldLabels.h"
#include "res/CommandIds.h"
#include "res/MessageIds.h"

namespace torvex::explore {
namespace {

constexpr int kMapCells = 200;
constexpr int kRangeEditWidth = 90;

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A range end as typed: a finite number, else nothing.
std::optional<double> RangeEnd(const QString& text) {
    const auto end = analysis::ReadRangeEnd(text.toStdString());
    return end ? std::optional(*end) : std::nullopt;
}

bool Contains(const analysis::AxisRange& range, double value) {
    return value >= std::min(range.from, range.to) && value <= std::max(range.from, range.to);
}

}  // namespace

VerdictMapWindow* VerdictMapWindow::ShowFor(CTorvexDlg& dialog) {
    auto* window = dialog.findChild<VerdictMapWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window) {
        window = new VerdictMapWindow(dialog);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void ConnectVerdictMapCommand(CTorvexDlg& dialog) {
    if (QAction* command = dialog.MenuAction(res::IDM_TOOLS_VERDICT_MAP)) {
        QObject::connect(command, &QAction::triggered, &dialog,
                         [&dialog] { VerdictMapWindow::ShowFor(dialog); });
    }
}

VerdictMapWindow::VerdictMapWindow(CTorvexDlg& dialog)
    : QWidget(&dialog, Qt::Window), dialog_(dialog) {
    setWindowTitle(Tr(res::IDS_MAP_TITLE));
    BuildControls();
    connect(&dialog_, &CTorvexDlg::FormChanged, this, &VerdictMapWindow::FollowForm);
    FollowForm();
}

VerdictMapWindow::~VerdictMapWindow() {
    StopComputation();
}

QString VerdictMapWindow::Tr(int id) const {
    return FromUtf8(dialog_.Resources().string(id));
}

void VerdictMapWindow::BuildControls() {
    auto* grid = new QGridLayout;
    const std::array<int, 2> captions{res::IDS_MAP_X_AXIS, res::IDS_MAP_Y_AXIS};
    for (int i = 0; i < 2; ++i) {
        AxisControls& axis = axes_[static_cast<std::size_t>(i)];
        axis.input = new QComboBox(this);
        axis.from = new QLineEdit(this);
        axis.to = new QLineEdit(this);
        axis.log = new QCheckBox(Tr(res::IDS_MAP_LOG), this);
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
        connect(axis.input, &QComboBox::activated, this, [this, i] { AxisInputChosen(i); });
        // A typed end makes the range the user's; it is drawn once the edit is left.
        for (QLineEdit* end : {axis.from, axis.to}) {
            connect(end, &QLineEdit::textEdited, this,
                    [this, i] { axes_[static_cast<std::size_t>(i)].rangeEdited = true; });
            connect(end, &QLineEdit::editingFinished, this, &VerdictMapWindow::Recompute);
        }
        connect(axis.log, &QCheckBox::toggled, this, [this, i] { RangeEdited(i); });
    }
    grid->setColumnStretch(1, 1);
    auto* defaults = new QPushButton(Tr(res::IDS_MAP_DEFAULT_RANGES), this);
    export_ = new QPushButton(Tr(res::IDS_MAP_EXPORT), this);
    export_->setEnabled(false);
    connect(defaults, &QPushButton::clicked, this, &VerdictMapWindow::DefaultRanges);
    connect(export_, &QPushButton::clicked, this, &VerdictMapWindow::ExportPicture);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(defaults);
    buttons->addWidget(export_);

    view_ = new MapView(this);
    connect(view_, &MapView::CellClicked, this, &VerdictMapWindow::CellClicked);
    status_ = new QLabel(this);
    status_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->addWidget(view_, 1);
    layout->addWidget(status_);
}

void VerdictMapWindow::ShowNoMap(const QString& reason) {
    StopComputation();
    pending_ = false;
    picture_.reset();
    shownRequest_.reset();
    view_->Show(nullptr);
    export_->setEnabled(false);
    status_->setText(reason);
}

void VerdictMapWindow::FollowForm() {
    base_.inputs = dialog_.CurrentInputs();
    const std::vector<int> fields = analysis::MapInputsOf(base_.inputs);
    // A map shows what Calculate would say, so only of a case that can be calculated.
    const bool complete = dialog_.State().inputReadyMask == INPUT_READY_ALL;
    haveCase_ = complete && fields.size() >= 2;
    if (!haveCase_) {
        ShowNoMap(Tr(complete ? res::IDS_MAP_NO_INPUTS : res::IDS_MAP_INCOMPLETE));
        return;
    }
    // Each axis keeps its input while the case reads it; the two never share one.
    const auto available = [&](int field) {
        return std::find(fields.begin(), fields.end(), field) != fields.end();
    };
    const int x = available(fields_[0]) ? fields_[0] : fields[0];
    int y = available(fields_[1]) && fields_[1] != x ? fields_[1] : -1;
    if (y < 0) {
        y = *std::find_if(fields.begin(), fields.end(), [&](int field) { return field != x; });
    }
    const std::array<int, 2> wanted{x, y};
    for (std::size_t i = 0; i < 2; ++i) {
        AxisControls& axis = axes_[i];
        const bool changed = fields_[i] != wanted[i];
        fields_[i] = wanted[i];
        FillAxis(axis, wanted[i], fields);
        if (changed) {
            axis.rangeEdited = false;
        }
        // A range of the user's stays; a default one follows the value when it leaves it.
        const double value = ReadNumber(analysis::InputText(base_.inputs.form, wanted[i]));
        const std::optional<double> from = RangeEnd(axis.from->text());
        const std::optional<double> to = RangeEnd(axis.to->text());
        const bool inside = from && to && Contains({*from, *to}, value);
        if (!axis.rangeEdited && (changed || !inside)) {
            ShowRange(axis, DefaultRangeOf(wanted[i]));
        }
    }
    Recompute();
}

void VerdictMapWindow::FillAxis(AxisControls& axis, int wantedField,
                                const std::vector<int>& fields) {
    const QSignalBlocker blocker(axis.input);
    axis.input->clear();
    for (const int field : fields) {
        const std::string title =
            analysis::AxisTitle(res::CaseInputLabel(dialog_.Resources(), base_.inputs.form,
                                                    base_.inputs.currentMechanism, field),
                                analysis::MapInputUnit(base_.inputs, field));
        axis.input->addItem(QString::fromStdString(title), field);
    }
    axis.input->setCurrentIndex(axis.input->findData(wantedField));
}

analysis::AxisRange VerdictMapWindow::DefaultRangeOf(int field) const {
    return analysis::DefaultRange(ReadNumber(analysis::InputText(base_.inputs.form, field)));
}

void VerdictMapWindow::ShowRange(AxisControls& axis, const analysis::AxisRange& range) {
    const QSignalBlocker blockLog(axis.log);
    // A range that cannot be drawn leaves the ends for the user to enter.
    const bool usable = analysis::IsUsableRange(range);
    axis.from->setText(usable ? QString::fromStdString(analysis::AxisValueText(range.from))
                              : QString());
    axis.to->setText(usable ? QString::fromStdString(analysis::AxisValueText(range.to))
                            : QString());
    axis.log->setChecked(range.scale == analysis::AxisScale::Logarithmic);
}

void VerdictMapWindow::AxisInputChosen(int index) {
    const auto i = static_cast<std::size_t>(index);
    const std::array<int, 2> before = fields_;
    const int chosen = axes_[i].input->currentData().toInt();
    if (chosen == fields_[1 - i]) {
        // Choosing the other axis's input swaps the two.
        fields_[1 - i] = fields_[i];
    }
    fields_[i] = chosen;
    const std::vector<int> fields = analysis::MapInputsOf(base_.inputs);
    for (std::size_t a = 0; a < 2; ++a) {
        FillAxis(axes_[a], fields_[a], fields);
        if (fields_[a] != before[a]) {
            axes_[a].rangeEdited = false;
            ShowRange(axes_[a], DefaultRangeOf(fields_[a]));
        }
    }
    Recompute();
}

void VerdictMapWindow::RangeEdited(int index) {
    axes_[static_cast<std::size_t>(index)].rangeEdited = true;
    Recompute();
}

void VerdictMapWindow::DefaultRanges() {
    for (std::size_t i = 0; i < 2 && haveCase_; ++i) {
        axes_[i].rangeEdited = false;
        ShowRange(axes_[i], DefaultRangeOf(fields_[i]));
    }
    Recompute();
}

std::optional<analysis::MapRequest> VerdictMapWindow::RequestFromControls(QString& problem) const {
    analysis::MapRequest request = base_;
    request.columns = kMapCells;
    request.rows = kMapCells;
    std::array<analysis::MapAxis*, 2> targets{&request.x, &request.y};
    for (std::size_t i = 0; i < 2; ++i) {
        const AxisControls& axis = axes_[i];
        const std::optional<double> from = RangeEnd(axis.from->text());
        const std::optional<double> to = RangeEnd(axis.to->text());
        const analysis::AxisScale scale =
            axis.log->isChecked() ? analysis::AxisScale::Logarithmic : analysis::AxisScale::Linear;
        const analysis::AxisRange range{from.value_or(NAN), to.value_or(NAN), scale};
        if (!analysis::IsUsableRange(range)) {
            const QString label = axis.input->currentText();
            const bool noDefault =
                !axis.rangeEdited && !analysis::IsUsableRange(DefaultRangeOf(fields_[i]));
            problem =
                noDefault
                    ? Tr(res::IDS_MAP_NO_DEFAULT_RANGE)
                          .arg(label, FromUtf8(analysis::InputText(base_.inputs.form, fields_[i])))
                    : Tr(res::IDS_MAP_BAD_RANGE).arg(label);
            return std::nullopt;
        }
        *targets[i] = {fields_[i], range};
    }
    return request;
}

void VerdictMapWindow::Recompute() {
    if (!haveCase_) {
        return;
    }
    QString problem;
    std::optional<analysis::MapRequest> request = RequestFromControls(problem);
    if (!request) {
        // The last map stays until the range can be drawn.
        StopComputation();
        pending_ = false;
        status_->setText(problem);
        return;
    }
    status_->setText(Tr(res::IDS_MAP_COMPUTING));
    StartComputation(std::move(*request));
}

void VerdictMapWindow::StartComputation(analysis::MapRequest request) {
    StopComputation();
    cancelled_ = false;
    const unsigned generation = ++generation_;
    computing_ = request;
    pending_ = true;
    // The worker stops at the next row once cancelled; the window joins it before it goes.
    worker_ = std::thread([this, request = std::move(request), generation] {
        std::optional<analysis::VerdictMap> map = analysis::ComputeVerdictMap(request, &cancelled_);
        if (!map) {
            return;
        }
        auto shared = std::make_shared<analysis::VerdictMap>(std::move(*map));
        QMetaObject::invokeMethod(
            this, [this, generation, shared] { MapComputed(generation, shared); },
            Qt::QueuedConnection);
    });
}

void VerdictMapWindow::StopComputation() {
    cancelled_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

void VerdictMapWindow::MapComputed(unsigned generation, std::shared_ptr<analysis::VerdictMap> map) {
    if (generation != generation_ || !computing_) {
        return;
    }
    pending_ = false;
    picture_ = std::make_unique<analysis::VerdictMapPicture>(
        analysis::VerdictMapPictureOf(dialog_.Resources(), *computing_, std::move(*map)));
    shownRequest_ = computing_;
    view_->Show(picture_.get());
    export_->setEnabled(true);
    status_->setText(Tr(res::IDS_MAP_HINT));
}

void VerdictMapWindow::WaitForMap() {
    while (pending_) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

void VerdictMapWindow::ChooseAxis(int axis, int field, const QString& from, const QString& to,
                                  bool log) {
    AxisControls& controls = axes_[static_cast<std::size_t>(axis)];
    const int index = controls.input->findData(field);
    if (index >= 0 && index != controls.input->currentIndex()) {
        controls.input->setCurrentIndex(index);
        emit controls.input->activated(index);
    }
    const QSignalBlocker blockLog(controls.log);
    controls.from->setText(from);
    controls.to->setText(to);
    controls.log->setChecked(log);
    RangeEdited(axis);
}

void VerdictMapWindow::CellClicked(std::size_t column, std::size_t row) {
    if (!picture_ || !shownRequest_) {
        return;
    }
    // The two values go into the form as it is now, whatever else changed since the map.
    SizingCase form = dialog_.CurrentInputs().form;
    analysis::InputText(form, shownRequest_->x.field) = picture_->map.x.texts.at(column);
    analysis::InputText(form, shownRequest_->y.field) = picture_->map.y.texts.at(row);
    dialog_.EnterInputs(form);
}

void VerdictMapWindow::ExportPicture() {
    if (!picture_) {
        return;
    }
    QString path = QFileDialog::getSaveFileName(this, Tr(res::IDS_MAP_TITLE),
                                                QStringLiteral("verdict-map.png"),
                                                Tr(res::IDS_MAP_EXPORT_FILTER));
    if (path.isEmpty()) {
        return;
    }
    const bool named = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive) ||
                       path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    if (!named) {
        path += QStringLiteral(".png");
    }
    if (const auto exported = ExportTo(path); !exported) {
        QMessageBox::warning(this, Tr(res::IDS_MAP_TITLE),
                             Tr(res::IDS_MAP_EXPORT_FAILED).arg(exported.error()));
    }
}

Expected<void, QString> VerdictMapWindow::ExportTo(const QString& path) const {
    if (!picture_) {
        return Unexpected(status_->text());  // why there is no map
    }
    const QByteArray bytes = analysis::VerdictMapBytes(
        analysis::PictureFormatOfName(path.toStdString()), analysis::kMapPictureWidth,
        analysis::kMapPictureHeight, *picture_, FormPalette());
    return WritePictureFile(path, bytes, dialog_.Resources());
}

}  // namespace torvex::explore
