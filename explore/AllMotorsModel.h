#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <optional>

#include "analysis/MotorComparison.h"
#include "res/Resources.h"
#include "units/DisplayUnits.h"

namespace torvex {

// The fifteen motors' sizing of one case as a table: a row per motor in catalogue order, the
// ratios, speeds, load factor and verdict in columns, the texts as the form shows them and
// coloured as the form colours them, and why a verdict is not "OK". Without a comparison every
// result cell is empty.
class AllMotorsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column {
        Motor,
        InertiaRatio,
        TopSpeed,
        MaxSpeed,
        TorqueRatio,
        LoadFactor,
        Verdict,
        Reason
    };
    static constexpr int kColumnCount = Reason + 1;
    // The role that sorts a column: the catalogue order, the numbers, the verdict's severity.
    static constexpr int kSortRole = Qt::UserRole;

    AllMotorsModel(const res::ResourceSet& resources, QObject* parent);

    // Shows `rows` (none: the case cannot be compared) with the speeds in `speedUnit`.
    void Show(const std::optional<MotorComparison>& rows, int speedUnit);
    const std::optional<MotorComparison>& Rows() const { return m_rows; }
    // The line under the table when no motor passes; empty otherwise.
    QString NoMotorPasses() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QVariant CellText(const MotorSizing& row, int column) const;

    const res::ResourceSet& m_resources;
    std::optional<MotorComparison> m_rows;
    std::array<QString, kMotorCount> m_reasons;
    int m_speedUnit = kSpeedMin;
};

}  // namespace torvex
