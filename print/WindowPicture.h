#pragma once

#include <QImage>

class QWidget;

namespace torvex {

// The window as its user sees it: the widget's own picture (menu bar and every control) inside
// a frame with a caption bar drawn here, since no platform plugin hands out the window manager's
// decoration reliably (offscreen and Wayland have none to give). Sizes are the window's pixels
// at its logical size; the image carries the screen's device pixel ratio.
QImage CaptureWindowPicture(QWidget& window);

// Height of the drawn caption bar and width of the frame around the window, in pixels.
inline constexpr int kCaptionHeight = 26;
inline constexpr int kFrameWidth = 2;

}  // namespace torvex
