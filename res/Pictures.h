#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSize>

// The program's own pictures, drawn as vector sources and rasterised at the size of use: the
// window icon 128, the mechanism drawings 131-134 and 136 and the logo 144. They are always
// taken from the program itself, whatever the interface language.
namespace torvex::res {

// The picture's own size in pixels; an empty size when `id` names no picture.
QSize PictureSize(int id);

// Picture `id` rasterised at `size` (its own size when `size` is invalid, the default). The drawing
// keeps its proportions and is centred; the rest of the image is the picture's ground: white for
// the mechanisms, the logo's single ground colour, transparent for the icon. A null image when `id`
// names no picture or `size` is empty.
QImage LoadBitmap(int id, QSize size = {});
QPixmap LoadPixmap(int id, QSize size = {});

// Icon `id`, rendered crisp at each size when that size is first asked for; a null icon when
// `id` is no icon.
QIcon LoadIcon(int id);

}  // namespace torvex::res
