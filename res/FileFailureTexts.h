#pragma once

#include <string>

#include "files/FileFailure.h"
#include "res/Resources.h"

namespace torvex::res {

// The one account of a file that could not be read or written, for the dialog, the windows and
// torvex-calc: the problem's message from the string table of `resources`, naming the file, and
// the system's own words after it when it gave any. UTF-8.
std::string FileFailureText(const files::FileFailure& failure, const ResourceSet& resources);

}  // namespace torvex::res
