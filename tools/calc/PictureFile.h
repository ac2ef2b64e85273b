#pragma once

#include <string>
#include <string_view>

#include "base/Expected.h"
#include "res/Resources.h"

namespace torvex::calc {

// Why the plot module gave no picture: there was no memory to draw it in.
inline constexpr char kPictureNotMade[] = "the picture cannot be made (not enough memory)";

// Writes a picture the plot module drew (--plot, --map) to `path` with the file writer of every
// saved file: replaced whole or left as it was, never a device, a pipe or a folder. The failure
// is the message to print, in the language of `resources`, with the system's reason.
Expected<void, std::string> WritePictureFile(const std::string& path, std::string_view bytes,
                                             const res::ResourceSet& resources);

}  // namespace torvex::calc
