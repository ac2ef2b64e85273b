#pragma once

#include <span>
#include <string_view>

namespace torvex::res {

// One text of a string table.
struct StringEntry {
    int id;
    std::string_view text;
};

// The text stored under `id`, or "" when the table has none.
std::string_view FindString(std::span<const StringEntry> table, int id);

}  // namespace torvex::res
