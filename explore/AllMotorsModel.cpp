/*
 * Presents the comparison of all motors as a table with one fixed row per motor, in catalogue
 * order. Show stores the comparison and the speed unit, prepares the reason texts and signals the
 * views, which then fetch texts, colours, fonts, tips and sort keys through data. The column table
 * kColumns drives most of this, while the motor and reason columns are handled apart. Until a
 * comparison is there, the model still lists the motor names and leaves the other cells blank.
 */
#include "explore/AllMotorsModel.h"

#include <QColor>
#include <QFont>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/qt/Utf8Text.h"
#include "engine/NumberText.h"
#include "explore/ResourceText.h"
#include "res/MessageIds.h"
#include "res/MotorsTexts.h"
#include "res/VerdictColours.h"

namespace torvex {
namespace {

using Column = AllMotorsModel::Column;

// The load factor at which the move's RMS torque reaches the motor's rated torque.
constexpr double kRatedLoadFactor = 100;
// Stands before the model name of a row flagged smallestPassing; sorting is unaffected, as it uses
// the motor's index.
constexpr const char* kSmallestMark = "★ ";

// How a column's text is coloured: by its verdict bits as the form colours that result (red
// on the failure bit, orange on the caution bit, blue otherwise), red above the rated load, or
// not at all.
enum class Colouring { None, Verdict, RatedLoad };

// One entry per Column value, in the same order, since the column number indexes the table. A bit
// of 0 never matches, so a column without a caution state goes straight from red to blue.
struct ColumnSpec {
    int title;  // string id; %1 is the speed unit's name
    const std::string& (*text)(const MotorSizing&);
    Colouring colouring;
    unsigned redBit;
    unsigned orangeBit;
};

// The text functions return references, so the empty string must be static to outlive the call.
const std::string& NoText(const MotorSizing&) {
    static const std::string empty;
    return empty;
}

// The reason column's text is made in the language of the table (AllMotorsModel::m_reasons).
constexpr std::array<ColumnSpec, AllMotorsModel::kColumnCount> kColumns{{
    {res::IDS_MOTORS_MOTOR, NoText, Colouring::None, 0, 0},
    {res::IDS_MOTORS_INERTIA_RATIO,
     [](const MotorSizing& r) -> const std::string& { return r.result.inertiaRatio; },
     Colouring::Verdict, VerdictFlags::InertiaNG, 0},
    {res::IDS_MOTORS_TOP_SPEED,
     [](const MotorSizing& r) -> const std::string& { return r.result.maxSpeed; },
     Colouring::Verdict, VerdictFlags::SpeedNG, 0},
    {res::IDS_MOTORS_MAX_SPEED,
     [](const MotorSizing& r) -> const std::string& { return r.motorMaxSpeed; }, Colouring::None, 0,
     0},
    {res::IDS_MOTORS_TORQUE_RATIO,
     [](const MotorSizing& r) -> const std::string& { return r.result.torqueRatio; },
     Colouring::Verdict, VerdictFlags::TorqueNG, VerdictFlags::TorqueCaution},
    {res::IDS_MOTORS_LOAD_FACTOR,
     [](const MotorSizing& r) -> const std::string& { return r.loadFactor; }, Colouring::RatedLoad,
     0, 0},
    {res::IDS_MOTORS_VERDICT,
     [](const MotorSizing& r) -> const std::string& { return r.result.verdictMark; },
     Colouring::Verdict, VerdictFlags::VerdictNG, VerdictFlags::VerdictCaution},
    {res::IDS_MOTORS_REASON, NoText, Colouring::Verdict, VerdictFlags::VerdictNG,
     VerdictFlags::VerdictCaution},
}};

// Verdicts by severity, for sorting.
constexpr std::array<std::string_view, 3> kVerdictOrder{"OK", "!?", "NG"};

QVariant Colour(const ColumnSpec& column, const MotorSizing& row) {
    switch (column.colouring) {
        case Colouring::Verdict:
            // Red is tested first and wins when both bits are set.
            if (row.verdictFlags & column.redBit)
                return QColor(res::kFailingColour);
            if (row.verdictFlags & column.orangeBit)
                return QColor(res::kCautionColour);
            return QColor(res::kPassingColour);
        case Colouring::RatedLoad:
            // The limit itself is still allowed: a text reading as 100 stays uncoloured, one
            // reading as 100.5 turns red. "N/A" reads as 0 and stays uncoloured too.
            if (ReadNumber(row.loadFactor) > kRatedLoadFactor)
                return QColor(res::kFailingColour);
            return {};
        case Colouring::None:
            return {};
    }
    return {};
}

// A number to sort by: a text that reads as no number ("N/A": no torque at that speed) or as
// NaN sorts after every number.
double SortNumber(const std::string& text) {
    const double value = ReadNumber(text);
    // "N/A" and the empty text need their own test because ReadNumber gives 0 for them, which
    // would sort them among the smallest values.
    const bool readable = !text.empty() && text != "N/A" && !std::isnan(value);
    return readable ? value : std::numeric_limits<double>::infinity();
}

}  // namespace

AllMotorsModel::AllMotorsModel(const res::ResourceSet& resources, QObject* parent)
    : QAbstractTableModel(parent), m_resources(resources) {}

// Replaces the whole comparison; an empty `rows` takes the table back to bare motor names. Entries
// must stand in motor order, because the row number is used directly as the index into them.
void AllMotorsModel::Show(const std::optional<MotorComparison>& rows, int speedUnit) {
    const bool unitChanged = speedUnit != m_speedUnit;
    m_rows = rows;
    m_speedUnit = speedUnit;
    for (int motor = 0; motor < kMotorCount; ++motor) {
        const auto m = static_cast<std::size_t>(motor);
        // Rebuilt on each call, since the reason depends on the speed unit as well as on the row.
        m_reasons[m] =
            rows ? FromUtf8(res::MotorReasonText(m_resources, (*rows)[m], speedUnit)) : QString();
    }
    // The number of rows never changes, so a change of data is enough and views need no model
    // reset.
    emit dataChanged(index(0, 0), index(kMotorCount - 1, kColumnCount - 1));
    // Column titles can name the speed unit, so they go stale only when it changes.
    if (unitChanged)
        emit headerDataChanged(Qt::Horizontal, 0, kColumnCount - 1);
}

int AllMotorsModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : kMotorCount;
}

int AllMotorsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

// Finds the reason and the model name by row.motor, so the row must carry its own catalogue index.
QVariant AllMotorsModel::CellText(const MotorSizing& row, int column) const {
    if (column == Reason)
        return m_reasons[static_cast<std::size_t>(row.motor)];
    if (column == Motor) {
        const QString model = FromUtf8(MotorRow(row.motor).model);
        return row.smallestPassing ? FromUtf8(kSmallestMark) + model : model;
    }
    return FromUtf8(kColumns[static_cast<std::size_t>(column)].text(row));
}

QVariant AllMotorsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int column = index.column();
    const int motor = index.row();
    const ColumnSpec& shown = kColumns[static_cast<std::size_t>(column)];
    // This and the sort key below come before the check for a comparison, so names and catalogue
    // order are available without one.
    if (column == Motor && role == Qt::DisplayRole && !m_rows)
        return FromUtf8(MotorRow(motor).model);
    // The catalogue index, not the name, is the key, so sorting by this column restores the
    // catalogue order.
    if (column == Motor && role == kSortRole)
        return motor;
    if (!m_rows)
        return {};
    // Reached only with a comparison present; the guard above protects this access.
    const MotorSizing& row = (*m_rows)[static_cast<std::size_t>(motor)];
    switch (role) {
        case Qt::DisplayRole:
            return CellText(row, column);
        case Qt::ForegroundRole:
            return Colour(shown, row);
        case Qt::TextAlignmentRole:
            if (column == Motor || column == Reason)
                return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
            if (column == Verdict)
                return Qt::AlignCenter;
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        case Qt::FontRole:
            // Bold marks the verdicts and the name of the smallest passing motor; other cells keep
            // the view's font.
            if (column == Verdict || (column == Motor && row.smallestPassing)) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::ToolTipRole:
            // The verdict text has Windows line ends, which become plain ones for the tip;
            // trimming drops blank lines at either end.
            if (column == Verdict)
                return FromUtf8(row.result.verdictText)
                    .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                    .trimmed();
            // Repeats the cell's text, so a reason cut off by a narrow column can still be read in
            // full.
            if (column == Reason)
                return CellText(row, column);
            if (column == Motor && row.smallestPassing) {
                const MotorSpec& motorSpec = MotorRow(row.motor);
                // The tip's first placeholder takes the motor's family, the second its rated
                // torque with three decimals.
                return ResourceText(m_resources, res::IDS_MOTORS_SMALLEST_TIP)
                    .arg(FromUtf8(MotorFamily(motorSpec)),
                         FromUtf8(FormatResult(motorSpec.ratedTorque)));
            }
            return {};
        case kSortRole:
            // The key is the position in kVerdictOrder: "OK" 0, "!?" 1, "NG" 2. A mark not in the
            // list gets 3 and sorts behind them.
            if (column == Verdict) {
                const auto* found =
                    std::find(kVerdictOrder.begin(), kVerdictOrder.end(), row.result.verdictMark);
                return static_cast<int>(found - kVerdictOrder.begin());
            }
            // Has to come before the numeric key, because this column's text function returns an
            // empty string.
            if (column == Reason)
                return CellText(row, column);
            // Compared as numbers, so 9.5 sorts before 10.2, which a comparison of texts would
            // reverse.
            return SortNumber(shown.text(row));
        default:
            return {};
    }
}

// Empty while there is no comparison; otherwise the wording comes from the stored rows and speed
// unit.
QString AllMotorsModel::NoMotorPasses() const {
    return m_rows ? FromUtf8(res::NoMotorPassesText(m_resources, *m_rows, m_speedUnit)) : QString();
}

QVariant AllMotorsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Row headers, other roles and sections out of range go to the base class, which also keeps
    // kColumns from being read past its end.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return FromUtf8(res::MotorsColumnTitle(
        m_resources, kColumns[static_cast<std::size_t>(section)].title, m_speedUnit));
}

}  // namespace torvex
