/*
 * Turns a flat list of entries into nested menus in one pass, using each entry's depth to find the
 * popup it hangs in.
 */
#include "dialog/TemplateMenu.h"

#include <QMenu>
#include <QMenuBar>
#include <array>

#include "base/qt/Utf8Text.h"

namespace torvex {

QHash<int, QAction*> BuildTemplateMenu(QMenuBar& bar, std::span<const res::MenuEntry> menu) {
    QHash<int, QAction*> actions;
    // popups[d] holds the popup opened last at depth d, so a command at depth 2 goes into
    // popups[1]; a popup must come before its entries.
    std::array<QMenu*, 4> popups{};
    for (const res::MenuEntry& entry : menu) {
        if (entry.depth < 0 || entry.depth >= static_cast<int>(popups.size()))
            continue;
        const auto depth = static_cast<std::size_t>(entry.depth);
        QMenu* parent = depth == 0 ? nullptr : popups[depth - 1];
        if (depth > 0 && !parent)
            continue;
        const QString text = FromUtf8(entry.text);
        if (entry.command == 0 && text.isEmpty()) {
            if (parent)
                parent->addSeparator();
        } else if (entry.command == 0) {
            popups[depth] = depth == 0 ? bar.addMenu(text) : parent->addMenu(text);
        } else if (parent) {
            actions.insert(entry.command, parent->addAction(text));
        }
    }
    return actions;
}

}  // namespace torvex
