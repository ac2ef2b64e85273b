#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace torvex::res {

// `text` with "%1", "%2", ... replaced by the parts in order (each place once).
std::string Filled(std::string_view text, std::initializer_list<std::string_view> parts);

}  // namespace torvex::res
