#pragma once

#include <span>
#include <string_view>

#include "res/ControlIds.h"
#include "res/Resources.h"

// Compact builders for the rows of a dialog template, so that each control reads as one line:
// id, name, kind, text, position, then its initial state and text binding as flags.
namespace torvex::res::row {

enum Flag : unsigned {
    Shown = 0,
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Bound = 1u << 2,  // text-bound: the dialog transfers its text to and from a member
    Centre = 1u << 3,
    Right = 1u << 4,
};

constexpr Align AlignOf(unsigned flags) {
    if (flags & Centre)
        return Align::Centre;
    if (flags & Right)
        return Align::Right;
    return Align::Left;
}

// A control with an identifier.
constexpr ControlTemplate Ctl(int id, std::string_view name, ControlKind kind,
                              std::string_view text, int x, int y, int w, int h, unsigned flags,
                              std::span<const std::string_view> items = {}) {
    return ControlTemplate{id,
                           name,
                           kind,
                           text,
                           x,
                           y,
                           w,
                           h,
                           AlignOf(flags),
                           (flags & Hidden) != 0,
                           (flags & Disabled) != 0,
                           (flags & Bound) != 0,
                           items,
                           0};
}

// A plain label or group box that no code touches.
constexpr ControlTemplate Plain(ControlKind kind, std::string_view text, int x, int y, int w, int h,
                                unsigned flags = Shown) {
    return Ctl(IDC_STATIC, {}, kind, text, x, y, w, h, flags);
}

// A plain picture holder that shows picture resource `picture` (an icon or a bitmap).
constexpr ControlTemplate PlainPicture(int picture, int x, int y, int w, int h) {
    ControlTemplate control = Plain(ControlKind::Picture, {}, x, y, w, h);
    control.picture = picture;
    return control;
}

}  // namespace torvex::res::row
