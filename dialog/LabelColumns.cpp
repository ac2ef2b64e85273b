#include "dialog/LabelColumns.h"

#include <QLabel>
#include <algorithm>
#include <set>

#include "dialog/LabelSpace.h"
#include "dialog/TextFit.h"

namespace torvex {
namespace {

int StretchOf(const QFont& font) {
    return font.stretch() == QFont::AnyStretch ? int(QFont::Unstretched) : font.stretch();
}

}  // namespace

void LabelColumns::Add(const res::DialogTemplate& dialog, const res::ControlTemplate& row,
                       QLabel* label) {
    if (row.kind != res::ControlKind::Static || row.align != res::Align::Left)
        return;
    const auto key = std::make_pair(row.x, static_cast<const void*>(EnclosingGroup(dialog, row)));
    const auto [at, added] = m_columnAt.try_emplace(key, m_columns.size());
    if (added)
        m_columns.emplace_back();
    m_columns[at->second].push_back(label);
    m_columnOf.insert(label, at->second);
}

void LabelColumns::EvenOut(const QList<QLabel*>& changed) {
    std::set<std::size_t> columns;
    for (const QLabel* label : changed)
        if (auto it = m_columnOf.constFind(label); it != m_columnOf.cend())
            columns.insert(*it);
    for (std::size_t column : columns)
        EvenOutColumn(m_columns[column]);
}

void LabelColumns::EvenOutAll() {
    for (const std::vector<QLabel*>& column : m_columns)
        EvenOutColumn(column);
}

void LabelColumns::EvenOutColumn(const std::vector<QLabel*>& column) {
    if (column.size() < 2)
        return;
    int narrowest = QFont::Unstretched;
    for (QLabel* label : column) {
        FitTextWidth(label, label->text());
        narrowest = std::min(narrowest, StretchOf(label->font()));
    }
    for (QLabel* label : column) {
        if (StretchOf(label->font()) == narrowest)
            continue;
        QFont font = label->font();
        font.setStretch(narrowest);
        label->setFont(font);
    }
}

}  // namespace torvex
