/*
 * Gathers labels into columns and gives each column a common font width. Add must have been called
 * for the labels before EvenOut runs, since the narrowest font is known only once a whole column
 * has been fitted.
 */
#include "dialog/LabelColumns.h"

#include <QLabel>
#include <algorithm>

#include "dialog/LabelSpace.h"
#include "dialog/TextFit.h"

namespace torvex {
namespace {

// AnyStretch is 0, so without this mapping an unset stretch would count as the narrowest.
int StretchOf(const QFont& font) {
    return font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch();
}

bool Shows(const QLabel* label) {
    return !label->isHidden() && !label->text().isEmpty();
}

// The first pass fits the labels and finds the minimum, the second applies it: shown labels at
// 100, 87 and 75 all end at 75. Hidden or empty labels neither set the minimum nor receive it.
void EvenOutColumn(const std::vector<QLabel*>& column) {
    int narrowest = QFont::Unstretched;
    for (QLabel* label : column) {
        FitTextWidth(label, label->text());
        if (Shows(label))
            narrowest = std::min(narrowest, StretchOf(label->font()));
    }
    for (QLabel* label : column) {
        if (!Shows(label) || StretchOf(label->font()) == narrowest)
            continue;
        QFont font = label->font();
        font.setStretch(narrowest);
        label->setFont(font);
    }
}

}  // namespace

void LabelColumns::Add(const res::DialogTemplate& dialog, const res::ControlTemplate& row,
                       QLabel* label) {
    if (row.kind != res::ControlKind::Static || row.align != res::Align::Left)
        return;
    // Labels at the same x in different group boxes form separate columns; those outside any group
    // share the null key.
    const auto key = std::make_pair(row.x, static_cast<const void*>(EnclosingGroup(dialog, row)));
    const auto [at, added] = m_columnAt.try_emplace(key, m_columns.size());
    if (added)
        m_columns.emplace_back();
    m_columns[at->second].push_back(label);
}

void LabelColumns::EvenOut() {
    for (const std::vector<QLabel*>& column : m_columns)
        if (column.size() > 1)
            EvenOutColumn(column);
}

}  // namespace torvex
