/*
 * Fills numbered places by searching the text for each part's marker in turn, replacing the first
 * match and skipping a part whose marker is absent.
 */
#include "res/FilledText.h"

namespace torvex::res {

std::string Filled(std::string_view text, std::initializer_list<std::string_view> parts) {
    std::string out(text);
    char marker = '1';
    for (const std::string_view part : parts) {
        const std::string placeholder{'%', marker++};
        if (const auto at = out.find(placeholder); at != std::string::npos)
            out.replace(at, placeholder.size(), part);
    }
    return out;
}

}  // namespace torvex::res
