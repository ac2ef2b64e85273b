#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace torvex::res {

// One text of a string table.
struct StringEntry {
    int id;
    std::string_view text;
};

// The text stored under `id`, or "" when the table has none. Inline, so that the program and the
// English library each take it from this header instead of compiling a shared source twice.
inline std::string_view FindString(std::span<const StringEntry> table, int id) {
    const auto found =
        std::find_if(table.begin(), table.end(), [id](const StringEntry& e) { return e.id == id; });
    return found == table.end() ? std::string_view{} : found->text;
}

}  // namespace torvex::res
