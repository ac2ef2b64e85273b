#include "tools/calc/CalcOptions.h"

#include <charconv>
#include <optional>

#include "res/DialogUnits.h"
#include "res/Resources.h"

namespace torvex::calc {

namespace {

constexpr int kMaxGraphSide = 10000;

constexpr char kUsageLine[] =
    "Usage: torvex-calc [--json] [--lang ja|en] [--graph-size WxH] [--plot FILE.png]\n"
    "                   [--all-motors] FILE.tvx...\n"
    "       torvex-calc --help | --version\n";

Unexpected<std::string> Refuse(std::string message) {
    return Unexpected(std::move(message));
}

std::optional<int> ParseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() ||
        text.front() == '-' || value < 1 || value > kMaxGraphSide) {
        return std::nullopt;
    }
    return value;
}

std::optional<GraphSize> ParseGraphSize(std::string_view text) {
    const auto x = text.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const auto width = ParseSide(text.substr(0, x));
    const auto height = ParseSide(text.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return GraphSize{*width, *height};
}

// Splits "--name=value" into its name and value; other arguments come back whole.
std::pair<std::string_view, std::optional<std::string_view>> SplitInlineValue(
    std::string_view arg) {
    const auto equals = arg.find('=');
    if (!arg.starts_with("--") || equals == std::string_view::npos) {
        return {arg, std::nullopt};
    }
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

}  // namespace

GraphSize DialogGraphSize(std::string_view control) {
    for (const res::ControlTemplate& row : res::JapaneseResources().mainDialog->controls) {
        if (row.name == control) {
            const res::PixelRect rect = res::DialogPixelRect(row.x, row.y, row.w, row.h);
            return {rect.width, rect.height};
        }
    }
    return {};
}

Expected<CalcOptions, std::string> ParseCalcOptions(std::span<const std::string_view> args) {
    CalcOptions options;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (onlyFiles || arg == "-" || !arg.starts_with("-")) {
            options.files.emplace_back(arg);
            continue;
        }
        const auto [name, inlineValue] = SplitInlineValue(arg);
        // The option's value: after "=", or the next argument.
        const auto value = [&, inlineValue = inlineValue]() -> std::optional<std::string_view> {
            if (inlineValue) {
                return inlineValue;
            }
            if (i + 1 < args.size()) {
                return args[++i];
            }
            return std::nullopt;
        };
        if (name == "--" && !inlineValue) {
            onlyFiles = true;
        } else if (name == "--json" && !inlineValue) {
            options.json = true;
        } else if (name == "--all-motors" && !inlineValue) {
            options.allMotors = true;
        } else if ((name == "-h" || name == "--help") && !inlineValue) {
            options.help = true;
        } else if (name == "--version" && !inlineValue) {
            options.version = true;
        } else if (name == "--lang") {
            const auto language = value();
            if (!language) {
                return Refuse("--lang needs a language: ja or en");
            }
            if (*language == "ja") {
                options.language = res::Language::Japanese;
            } else if (*language == "en") {
                options.language = res::Language::English;
            } else {
                return Refuse("unknown language '" + std::string(*language) +
                              "' for --lang: use ja or en");
            }
        } else if (name == "--graph-size") {
            const auto size = value();
            if (!size) {
                return Refuse("--graph-size needs a size WxH, for example 297x164");
            }
            const auto parsed = ParseGraphSize(*size);
            if (!parsed) {
                return Refuse("bad graph size '" + std::string(*size) +
                              "': give WxH with whole numbers from 1 to " +
                              std::to_string(kMaxGraphSide) + ", for example 297x164");
            }
            options.graphSize = *parsed;
        } else if (name == "--plot") {
            const auto file = value();
            if (!file || file->empty()) {
                return Refuse("--plot needs a PNG file name");
            }
            options.plot = std::string(*file);
        } else {
            return Refuse("unknown option '" + std::string(arg) + "'");
        }
    }
    // Help and version need no case file.
    if (options.help || options.version) {
        return options;
    }
    if (options.files.empty()) {
        return Refuse("no case file given");
    }
    if (!options.plot.empty() && options.allMotors) {
        return Refuse("--plot draws the graphs of one motor: leave out --all-motors");
    }
    if (!options.plot.empty() && options.files.size() != 1) {
        return Refuse("--plot draws the graphs of one case: give exactly one case file");
    }
    return options;
}

std::string CalcUsage() {
    return std::string(kUsageLine) +
           "Sizes each case file as the program does after opening it, in the order given,\n"
           "as consecutive calculations of one program run, and prints the results.\n"
           "\n"
           "  --json            one JSON object per file, one per line\n"
           "  --lang ja|en      language of the labels and verdict messages (default ja)\n"
           "  --graph-size WxH  client size of the torque graph in pixels (default 297x164,\n"
           "                    as in the dialog); it changes the load factor slightly\n"
           "  --plot FILE.png   draw the speed and torque graphs of the one case given\n"
           "                    (needs the plot module installed with the program)\n"
           "  --all-motors      size each case with every motor of the catalogue instead and\n"
           "                    print one row per motor: ratios, speeds, load factor, verdict\n"
           "  --                every later argument is a case file\n"
           "  -h, --help        show this text and exit\n"
           "      --version     show the version and exit\n"
           "\n"
           "Exit status: 0 every file was sized, 1 a file could not be read or the picture\n"
           "not drawn, 2 bad usage.\n";
}

std::string CalcUsageHint() {
    return std::string(kUsageLine) + "Try 'torvex-calc --help' for more information.\n";
}

}  // namespace torvex::calc
