#pragma once

#include <string>

namespace torvex::test {

// A user's notes of 3,300 bytes in lines of CR LF: a file that may stand where a case is saved,
// and that no case file reader takes for a case.
inline std::string Notes() {
    std::string notes;
    while (notes.size() < 3300) {
        notes += "notes on the drive of axis 2, not a sizing case\r\n";
    }
    notes.resize(3300);
    return notes;
}

}  // namespace torvex::test
