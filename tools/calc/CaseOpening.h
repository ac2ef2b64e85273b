#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/Expected.h"
#include "tools/calc/CalcSession.h"

namespace torvex::calc {

// Decodes the bytes read from case file `file` and replays its fields into the session. Returns
// why the file was refused (naming it, for stderr), and then leaves the session unchanged.
Expected<void, std::string> OpenCaseBytes(std::string_view file,
                                          std::span<const unsigned char> bytes,
                                          CalcSession& session);

}  // namespace torvex::calc
