#pragma once

#include <QHash>
#include <QList>
#include <map>
#include <utility>
#include <vector>

#include "res/Resources.h"

class QLabel;

namespace torvex {

// Left-aligned labels standing one under another in one group box: a column of captions or of
// units. A label narrowed to fit its text narrows the other labels of its column alike, so that
// no label looks smaller than its neighbours.
class LabelColumns {
  public:
    // Adds `label`, placed from template row `row` of `dialog`, to its column; other rows than
    // left-aligned labels are left out.
    void Add(const res::DialogTemplate& dialog, const res::ControlTemplate& row, QLabel* label);

    // Fits every label of the columns that hold one of `changed` to its own text, then gives all
    // labels of each such column the narrowest font among them.
    void EvenOut(const QList<QLabel*>& changed);
    void EvenOutAll();

  private:
    void EvenOutColumn(const std::vector<QLabel*>& column);

    std::map<std::pair<int, const void*>, std::size_t> m_columnAt;  // by x and group
    std::vector<std::vector<QLabel*>> m_columns;
    QHash<const QLabel*, std::size_t> m_columnOf;
};

}  // namespace torvex
