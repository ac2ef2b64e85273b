/*
 * Searches a string table from the front, so the first entry wins if an id occurs twice.
 */
#include "res/StringEntry.h"

#include <algorithm>

namespace torvex::res {

std::string_view FindString(std::span<const StringEntry> table, int id) {
    const auto found =
        std::find_if(table.begin(), table.end(), [id](const StringEntry& e) { return e.id == id; });
    return found == table.end() ? std::string_view{} : found->text;
}

}  // namespace torvex::res
