#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Expected.h"
#include "model/CaseModel.h"

namespace torvex::calc {

// Opens the bytes read from case file `file` into the model, as the program opens a file: a
// complete case is calculated there. Returns why the file was refused (naming it, for stderr),
// and then leaves the model unchanged.
Expected<void, std::string> OpenCaseBytes(std::string_view file,
                                          std::span<const unsigned char> bytes, CaseModel& model);

}  // namespace torvex::calc
