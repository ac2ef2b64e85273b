#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace torvex::res {

// `text` of a string table with each "%1", "%2" ... replaced by the first, second ... of `args`,
// in one pass (a part that holds "%2" stays as it is); a place without an argument stays.
std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args);

}  // namespace torvex::res
