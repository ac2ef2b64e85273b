#pragma once

#include <QRect>
#include <QSize>

#include "res/DialogUnits.h"
#include "res/Resources.h"

// Template rectangles in pixels, and the room a placed control takes.
namespace torvex {

inline QRect DialogRect(int x, int y, int w, int h) {
    const res::PixelRect rect = res::DialogPixelRect(x, y, w, h);
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

inline QSize DialogUnitsToPixels(int w, int h) {
    return QSize(res::DialogUnitToPixel(w), res::DialogUnitToPixel(h));
}

// The template font's point size at the 96 dpi the dialog units are laid out for.
constexpr int FontPixels(int points) {
    return (points * 96 + 36) / 72;
}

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
