#pragma once

#include <map>
#include <utility>
#include <vector>

#include "res/Resources.h"

class QLabel;

namespace torvex {

// Left-aligned labels standing one under another in one group box: a column of captions or of
// units. A shown label narrowed to fit its text narrows the other shown labels of its column
// alike, so that no label looks smaller than its neighbours.
class LabelColumns {
  public:
    // Adds `label`, placed from template row `row` of `dialog`, to its column; other rows than
    // left-aligned labels are left out.
    void Add(const res::DialogTemplate& dialog, const res::ControlTemplate& row, QLabel* label);

    // Fits every label to its own text, then gives the shown labels of each column the narrowest
    // font among them.
    void EvenOut();

  private:
    std::map<std::pair<int, const void*>, std::size_t> m_columnAt;  // by x and group
    std::vector<std::vector<QLabel*>> m_columns;
};

}  // namespace torvex
