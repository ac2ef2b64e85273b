#pragma once

#include <QWidget>

class QLabel;
class QModelIndex;
class QSortFilterProxyModel;
class QTableView;

namespace torvex {

class AllMotorsModel;
class CTorvexDlg;

// A window beside the main dialog that sizes the form's case with every motor: one row per
// motor with its ratios, speeds, load factor, verdict and why it is not "OK", the smallest
// passing motor of each family marked, and a line when no motor passes. It follows the case while
// it is shown; choosing a row (double-click or Enter) chooses that motor in the case and
// calculates. One per dialog, closed with it.
class AllMotorsWindow : public QWidget {
    Q_OBJECT

  public:
    explicit AllMotorsWindow(CTorvexDlg& dialog);
    ~AllMotorsWindow() override;

    // Sizes the form's case again and shows it.
    void Refresh();

    QTableView* Table() const { return m_table; }
    const AllMotorsModel& Model() const { return *m_model; }
    QString CaseLine() const;
    QString NoMotorPassesLine() const;
    // The size that shows every row and column whole, from the table's contents and the font.
    QSize DefaultSize() const;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Choose(const QModelIndex& index);
    void FitToTable();

    CTorvexDlg& m_dialog;
    AllMotorsModel* m_model;
    QSortFilterProxyModel* m_sorted;
    QTableView* m_table;
    QLabel* m_caseLine;
    QLabel* m_noMotorPasses;
    bool m_fitted = false;
    int m_subscription = 0;  // to the case model
};

}  // namespace torvex
