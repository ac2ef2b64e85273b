#pragma once

// Dialog units to pixels: one dialog unit is 1.5 px in both directions. Each edge is mapped on
// its own and truncated, so neighbouring controls keep their shared edges.
namespace torvex::res {

constexpr int DialogUnitToPixel(int units) {
    return units * 3 / 2;
}

struct PixelRect {
    int left, top, width, height;
};

// The pixel rectangle of a template rectangle given in dialog units.
constexpr PixelRect DialogPixelRect(int x, int y, int w, int h) {
    const int left = DialogUnitToPixel(x);
    const int top = DialogUnitToPixel(y);
    return {left, top, DialogUnitToPixel(x + w) - left, DialogUnitToPixel(y + h) - top};
}

}  // namespace torvex::res
