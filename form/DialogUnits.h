#pragma once

#include <QRect>
#include <QSize>

#include "res/Resources.h"

// Dialog units to pixels: one dialog unit is 1.5 px in both directions. Each edge is mapped on
// its own and truncated, so neighbouring controls keep their shared edges.
namespace torvex {

constexpr int DialogUnitToPixel(int units) {
    return units * 3 / 2;
}

inline QRect DialogRect(int x, int y, int w, int h) {
    const int left = DialogUnitToPixel(x);
    const int top = DialogUnitToPixel(y);
    return QRect(left, top, DialogUnitToPixel(x + w) - left, DialogUnitToPixel(y + h) - top);
}

inline QSize DialogUnitsToPixels(int w, int h) {
    return QSize(DialogUnitToPixel(w), DialogUnitToPixel(h));
}

// The template font's point size at the 96 dpi the dialog units are laid out for.
constexpr int FontPixels(int points) {
    return (points * 96 + 36) / 72;
}

// The verdict mark's 36-point font at 96 dpi.
inline constexpr int kVerdictFontPixels = FontPixels(36);

// Height of a closed list: the template gives the height of the open list.
inline constexpr int kComboPixels = 21;

// The rectangle a control of `kind` takes for its template rectangle `rect`:
// - a graph frame keeps the template rectangle as its drawing area, its edge lies around it;
// - a closed list is one line high;
// - a label reaches a little below its template box so that descenders are not clipped.
inline QRect PlacedRect(res::ControlKind kind, const QRect& rect) {
    switch (kind) {
        case res::ControlKind::Frame:
            return rect.adjusted(-1, -1, 1, 1);
        case res::ControlKind::ComboDropDown:
        case res::ControlKind::ComboDropList:
            return QRect(rect.topLeft(), QSize(rect.width(), kComboPixels));
        case res::ControlKind::Static:
            return rect.adjusted(0, 0, 0, 3);
        default:
            return rect;
    }
}

}  // namespace torvex
