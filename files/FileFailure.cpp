/*
 * Turns a stored error number into the system's text for it.
 */
#include "files/FileFailure.h"

#include <cstring>

namespace torvex::files {

std::string FileFailure::SystemText() const {
    return error != 0 ? std::string(std::strerror(error)) : std::string();
}

}  // namespace torvex::files
