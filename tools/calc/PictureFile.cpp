/*
 * Passes the bytes to the shared file replacement and, only when that fails, turns its error into
 * a message worded from the given resources.
 */
#include "tools/calc/PictureFile.h"

#include "files/FileReplacement.h"
#include "res/FileFailureTexts.h"

namespace torvex::calc {

Expected<void, std::string> WritePictureFile(const std::string& path, std::string_view bytes,
                                             const res::ResourceSet& resources) {
    if (const auto written = files::ReplaceFile(path, bytes); !written) {
        return Unexpected(res::FileFailureText(written.error(), resources));
    }
    return {};
}

}  // namespace torvex::calc
