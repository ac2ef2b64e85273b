/*
 * Sizes the form's case with every motor and shows the result as a sortable table. Refresh carries
 * the data one way: the dialog's current inputs go through CompareMotors into m_model, and
 * m_sorted orders its rows for m_table. Choose goes the other way, from the activated row back to
 * a catalogue index and into the case model. A subscription to that model repeats Refresh while
 * the window is visible, and showEvent catches up on changes made while it was hidden. Rows of the
 * table and rows of m_model differ once a column is sorted, so each crossing needs m_sorted's
 * mapping.
 */
#include "explore/AllMotorsWindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "engine/CaseInputs.h"
#include "explore/AllMotorsModel.h"
#include "explore/ResourceText.h"
#include "form/TorvexDlg.h"
#include "res/ControlIds.h"
#include "res/MessageIds.h"
#include "res/VerdictMessages.h"

namespace torvex {
namespace {

QLabel* NoteLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

AllMotorsWindow::AllMotorsWindow(CTorvexDlg& dialog)
    : QWidget(&dialog, Qt::Window),
      m_dialog(dialog),
      m_model(new AllMotorsModel(dialog.Resources(), this)),
      m_sorted(new QSortFilterProxyModel(this)),
      m_table(new QTableView(this)),
      m_caseLine(NoteLabel({}, this)),
      m_noMotorPasses(NoteLabel({}, this)) {
    const res::ResourceSet& resources = dialog.Resources();
    setWindowTitle(ResourceText(resources, res::IDS_MOTORS_TITLE));

    m_sorted->setSourceModel(m_model);
    // Sorted by this role and not by the shown text, in which "10" would come before "9".
    m_sorted->setSortRole(AllMotorsModel::kSortRole);
    m_table->setModel(m_sorted);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setTabKeyNavigation(false);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSortingEnabled(true);
    // Enabling sorting sorts at once by the header's current indicator, so the catalogue order is
    // set after it.
    m_table->sortByColumn(AllMotorsModel::Motor, Qt::AscendingOrder);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caseLine);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_noMotorPasses);
    layout->addWidget(NoteLabel(ResourceText(resources, res::IDS_MOTORS_SMALLEST), this));
    layout->addWidget(NoteLabel(ResourceText(resources, res::IDS_MOTORS_CHOOSE_HINT), this));
    setFocusProxy(m_table);

    connect(m_table, &QTableView::activated, this, &AllMotorsWindow::Choose);
    // A hidden window skips the work; showEvent refreshes before it is seen again.
    m_subscription = dialog.Model().Subscribe([this](unsigned) {
        if (isVisible())
            Refresh();
    });
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
}

// The callback captures this window; left subscribed, the next change of the case would call into
// a destroyed object.
AllMotorsWindow::~AllMotorsWindow() {
    m_dialog.Model().Unsubscribe(m_subscription);
}

void AllMotorsWindow::Refresh() {
    const CalculationInputs inputs = m_dialog.CurrentInputs();
    // Stays empty for a case that is not ready, which empties the result cells and adds the
    // incomplete line below.
    std::optional<MotorComparison> rows;
    // The load factor depends on the height of the torque graph the case is drawn on.
    if (CanCompareMotors(m_dialog.Model().ReadyMask()))
        rows = CompareMotors(inputs, res::VerdictMessagesOf(m_dialog.Resources()),
                             m_dialog.Model().Graphs().torque);
    m_model->Show(rows, inputs.units.speed);
    m_noMotorPasses->setText(m_model->NoMotorPasses());
    // Hidden when empty, so that it takes no room in the layout and DefaultSize leaves it out.
    m_noMotorPasses->setVisible(!m_noMotorPasses->text().isEmpty());
    m_caseLine->setText(rows ? CaseLine()
                             : CaseLine() + u'\n' +
                                   ResourceText(m_dialog.Resources(), res::IDS_MOTORS_INCOMPLETE));
    // The motor the form has chosen is the current row.
    const int motor = inputs.form.motorModel;
    // Motor 3 may stand in row 7 of a sorted table, hence the mapping. An index outside the
    // catalogue leaves the selection alone.
    if (motor >= 0 && motor < kMotorCount)
        m_table->selectRow(m_sorted->mapFromSource(m_model->index(motor, 0)).row());
}

QString AllMotorsWindow::NoMotorPassesLine() const {
    return m_noMotorPasses->text();
}

QString AllMotorsWindow::CaseLine() const {
    const res::ResourceSet& resources = m_dialog.Resources();
    const QString path = m_dialog.State().currentCasePath;
    const QString name = path.isEmpty() ? ResourceText(resources, res::IDS_MOTORS_UNTITLED)
                                        : QFileInfo(path).fileName();
    const QComboBox* mechanism = m_dialog.Combo(res::IDC_MECHANISM);
    const QString shown = mechanism && mechanism->currentIndex() >= 0 ? mechanism->currentText()
                                                                      : QStringLiteral("—");
    // Both texts go into one arg call, so a "%2" inside a file name is not taken for a
    // placeholder.
    return ResourceText(resources, res::IDS_MOTORS_CASE).arg(name, shown);
}

void AllMotorsWindow::showEvent(QShowEvent* event) {
    Refresh();
    // Fitted after Refresh, because the size is measured from the filled cells, and on the first
    // show alone, so that a size the user gave stays.
    if (!m_fitted) {
        m_fitted = true;
        FitToTable();
    }
    m_table->setFocus();
    QWidget::showEvent(event);
}

void AllMotorsWindow::Choose(const QModelIndex& index) {
    // Taken as a number before the case changes, since the change can refresh the table that
    // `index` points into.
    const int motor = m_sorted->mapToSource(index).row();
    CaseModel& model = m_dialog.Model();
    model.Together([&] {
        (void)model.Choose(KeyOfField(CaseFieldOf("IDC_MOTOR_MODEL")), motor);
        model.Calculate();
    });
}

QSize AllMotorsWindow::DefaultSize() const {
    const QHeaderView* header = m_table->horizontalHeader();
    const QAbstractItemView* view = m_table;  // the widest cell of a column is public here
    // Room for a vertical scroll bar too, so that a screen too low for every row does not cost
    // a column.
    int width = 2 * m_table->frameWidth() + m_table->verticalScrollBar()->sizeHint().width();
    // Size hints, not the present widths, because the last section is stretched to the window.
    for (int column = 0; column < AllMotorsModel::kColumnCount; ++column)
        width += std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
    int height = 2 * m_table->frameWidth() + header->sizeHint().height();
    for (int row = 0; row < kMotorCount; ++row)
        height += m_table->rowHeight(row);
    const QMargins margins = layout()->contentsMargins();
    const int outerWidth = width + margins.left() + margins.right();
    // The notes wrap at that width; the table keeps the rest of the height.
    int notes = margins.top() + margins.bottom();
    for (int i = 0; i < layout()->count(); ++i) {
        const QWidget* widget = layout()->itemAt(i)->widget();
        // Each note brings one spacing: three notes and the table are four items with three gaps.
        if (widget && widget != m_table && !widget->isHidden())
            notes += widget->heightForWidth(width) + layout()->spacing();
    }
    return {outerWidth, height + notes};
}

// Opens at the default size, as far as the screen allows; the user may make it smaller.
void AllMotorsWindow::FitToTable() {
    const QSize wanted = DefaultSize();
    // Width and height are limited separately: 1400 x 700 on a 1366 x 728 screen opens at 1366 x
    // 700.
    resize(screen() ? wanted.boundedTo(screen()->availableGeometry().size()) : wanted);
}

}  // namespace torvex
