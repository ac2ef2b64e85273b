#pragma once

#include <cstdio>
#include <cstdlib>

namespace torvex::fuzz {

// A property of the code under test that an input broke: says which and stops, so libFuzzer
// keeps the input as a finding.
inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

}  // namespace torvex::fuzz
