#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace torvex::calc {

enum class OutputLanguage { Japanese, English };

struct GraphSize {
    int width = 297;  // the torque graph's client size in the dialog, in pixels
    int height = 163;
};

struct CalcOptions {
    bool json = false;
    OutputLanguage language = OutputLanguage::Japanese;
    GraphSize graphSize;
    bool help = false;
    std::vector<std::string> files;
};

struct ParsedOptions {
    std::optional<CalcOptions> options;
    std::string error;  // why the command line was refused, when `options` is empty
};

// Reads the arguments after the program name.
ParsedOptions ParseCalcOptions(std::span<const std::string_view> args);

// The usage text, ending with a line break.
std::string_view CalcUsage();

}  // namespace torvex::calc
