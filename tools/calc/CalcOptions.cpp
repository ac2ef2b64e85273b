/*
 * Turns the tool's command line into a CalcOptions, or into a message that says why it is refused,
 * and builds the help text. ParseCalcOptions walks the arguments once from left to right and hands
 * graph sizes and map axes to small parsers, which judge one value by itself. Rules that tie
 * options to each other or to the number of files are checked after that walk, so the order of the
 * options does not matter to them.
 */
#include "tools/calc/CalcOptions.h"

#include <array>
#include <charconv>
#include <optional>
#include <tuple>

#include "analysis/MapAxis.h"
#include "engine/CaseInputs.h"
#include "res/DialogUnits.h"
#include "res/Resources.h"

namespace torvex::calc {

namespace {

constexpr int kMaxGraphSide = 10000;

// Shared by CalcUsage and CalcUsageHint, which append directly to it, so the line break at its end
// has to stay.
constexpr char kUsageLine[] =
    "Usage: torvex-calc [--json] [--lang ja|en] [--graph-size WxH] [--rms]\n"
    "                   [--plot FILE [--plot-view graphs|speed-torque]]\n"
    "                   [--map FILE.png|FILE.svg [--map-x AXIS] [--map-y AXIS]]\n"
    "                   [--all-motors] FILE.tvx...\n"
    "       torvex-calc --help | --version\n";

// Wraps the message without naming a value type, so that functions returning an Expected of
// CalcOptions and of MapAxisOption can both return it.
Unexpected<std::string> Refuse(std::string message) {
    return Unexpected(std::move(message));
}

// Reads one side as a whole number from 1 to kMaxGraphSide. from_chars skips no spaces, takes no
// plus sign and stops at the first character that is not a digit, so the test of `end` is what
// refuses "297px". A number too large for int comes back as an error and is refused too.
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
    // "297x164" splits at index 3 into "297" and "164". Only the first x divides: "1x2x3" leaves
    // "2x3" as the height, which ParseSide refuses, as it does the empty height of "297x".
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

// Why an end of a range cannot be read, by RangeEndFault.
constexpr std::array<std::string_view, 4> kRangeEndProblems{
    "is empty",
    "is not a number",
    "is out of range: the largest number is about 1.8e308",
    "is out of range: too close to 0 (the smallest number above 0 is about 4.9e-324)",
};

// The keys of the map's inputs.
std::string MapInputList() {
    std::string list;
    for (const int field : kMapInputs) {
        for (const std::string_view key : KeysOf(kCaseInputs[static_cast<std::size_t>(field)])) {
            list += (list.empty() ? "" : ", ") + std::string(key);
        }
    }
    return list;
}

std::string MapAxisSyntax(std::string_view option) {
    return std::string(option) + " needs INPUT[:FROM:TO[:log|linear]], INPUT one of " +
           MapInputList();
}

// INPUT[:FROM:TO[:log|linear]], the value of `option`; refused, says which part and why.
Expected<MapAxisOption, std::string> ParseMapAxis(std::string_view option, std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const auto colon = text.find(':', start);
        // With no colon left, `colon - start` is a very large count, which substr cuts to the end
        // of the text. Even an empty text therefore gives one part, which keeps parts[0] below
        // valid. "accel:1:10:log" gives four parts, and "accel:" gives two, the second empty.
        parts.push_back(text.substr(start, colon - start));
        if (colon == std::string_view::npos) {
            break;
        }
        start = colon + 1;
    }
    // One part is the input alone, three add both ends and four add the scale; two would be a FROM
    // without its TO.
    if (!MapInputOfKey(parts[0]) || parts.size() == 2 || parts.size() > 4) {
        return Refuse(MapAxisSyntax(option));
    }
    const std::string where = std::string(option) + " " + std::string(text) + ": ";
    MapAxisOption axis{std::string(parts[0]), {}, {}, {}};
    if (parts.size() >= 3) {
        // `end` points into `axis`, so the loop stores each value straight into its field, and the
        // first bad end stops it. The two ends are not compared with each other here;
        // MapRequestFor later passes the pair to MapRangeProblemOf.
        for (const auto& [name, part, end] :
             {std::tuple{"FROM", parts[1], &axis.from}, std::tuple{"TO", parts[2], &axis.to}}) {
            const auto value = ReadRangeEnd(part);
            if (!value) {
                const std::string quoted = part.empty() ? "" : " '" + std::string(part) + "'";
                // The error's value is the index, so kRangeEndProblems must keep one entry for
                // each RangeEndFault, in the order of the enum.
                return Refuse(
                    where + name + quoted + " " +
                    std::string(kRangeEndProblems[static_cast<std::size_t>(value.error())]));
            }
            *end = *value;
        }
    }
    // With three parts the scale stays unset, which is not the same as linear: AxisOf then takes a
    // logarithmic one when both ends are above 0.
    if (parts.size() == 4) {
        if (parts[3] != "log" && parts[3] != "linear") {
            return Refuse(where + "the scale '" + std::string(parts[3]) +
                          "' is neither log nor linear");
        }
        axis.logarithmic = parts[3] == "log";
    }
    return axis;
}

// Every input key, wrapped, those a map can run along marked with *.
std::string InputKeyList() {
    constexpr std::size_t kWidth = 80;
    constexpr std::string_view kIndent = "  ";
    std::string text;
    std::string line(kIndent);
    for (const CaseInput& input : kCaseInputs) {
        std::string entry;
        for (const std::string_view key : KeysOf(input)) {
            entry += (entry.empty() ? "" : "|") + std::string(key) + (input.mapAxis > 0 ? "*" : "");
        }
        // The 1 is the space before the entry: a line of 70 characters still takes an entry of 9,
        // making 80, while one of 10 starts the next line. The first test spares a line that holds
        // just the indent, so an entry too long for the width does not leave a blank line before
        // it.
        if (line.size() > kIndent.size() && line.size() + 1 + entry.size() > kWidth) {
            text += line + "\n";
            line = kIndent;
        }
        line += (line.size() > kIndent.size() ? " " : "") + entry;
    }
    // The loop writes a line out only when the next entry does not fit, so the last line is still
    // waiting in `line` here.
    return text + line + "\n";
}

// Splits "--name=value" into its name and value; other arguments come back whole.
std::pair<std::string_view, std::optional<std::string_view>> SplitInlineValue(
    std::string_view arg) {
    // Only the first equals sign divides, so "--plot=a=b" gives the value "a=b". "--plot=" gives
    // an empty value, which differs from none: the caller then does not go on to the next
    // argument.
    const auto equals = arg.find('=');
    if (!arg.starts_with("--") || equals == std::string_view::npos) {
        return {arg, std::nullopt};
    }
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

}  // namespace

// Takes the first control with this name from the Japanese dialog, whatever language the options
// choose; an unknown name gives 0 by 0. The default of CalcOptions::graphSize comes from here, so
// the lookup runs whenever a CalcOptions is default-constructed.
GraphSize DialogGraphSize(std::string_view control) {
    for (const res::ControlTemplate& row : res::JapaneseResources().mainDialog->controls) {
        if (row.name == control) {
            const res::PixelRect rect = res::DialogPixelRect(row.x, row.y, row.w, row.h);
            return {rect.width, rect.height};
        }
    }
    return {};
}

GraphGeometries GraphGeometriesOf(const CalcOptions& options) {
    const GraphSize speed = DialogGraphSize("IDC_SPEED_GRAPH");
    return {MakeGraphGeometry(speed.width, speed.height),
            MakeGraphGeometry(options.graphSize.width, options.graphSize.height)};
}

// A value option given twice keeps its last value, while files add up in the order given. A bad
// option refuses the command line at once, even with --help before it, since help only counts
// after the loop.
Expected<CalcOptions, std::string> ParseCalcOptions(std::span<const std::string_view> args) {
    CalcOptions options;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // A single "-" and an empty argument count as file names. After "--" so does everything
        // else, including names that begin with a dash.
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
                // Moving `i` makes the loop skip the value, so a branch must call value() only
                // once. The next argument is taken whatever it looks like: "--plot --json" names
                // the file "--json".
                return args[++i];
            }
            return std::nullopt;
        };
        // The flags ask for no inline value, so "--json=1" matches none of the branches and ends
        // as an unknown option, quoted whole.
        if (name == "--" && !inlineValue) {
            onlyFiles = true;
        } else if (name == "--json" && !inlineValue) {
            options.json = true;
        } else if (name == "--rms" && !inlineValue) {
            options.rms = true;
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
        } else if (name == "--plot-view") {
            const auto view = value();
            if (view && *view == "graphs") {
                options.plotView = PlotView::Graphs;
            } else if (view && *view == "speed-torque") {
                options.plotView = PlotView::SpeedTorque;
            } else {
                return Refuse("--plot-view needs a view: graphs or speed-torque");
            }
            // Needed because the default view can also be asked for: plotView alone cannot tell
            // "--plot-view graphs" from no option at all, and the check after the loop depends on
            // that.
            options.plotViewGiven = true;
        } else if (name == "--map") {
            const auto file = value();
            if (!file || file->empty()) {
                return Refuse("--map needs a PNG or SVG file name");
            }
            options.map = std::string(*file);
        } else if (name == "--map-x" || name == "--map-y") {
            const auto text = value();
            if (!text) {
                return Refuse(MapAxisSyntax(name));
            }
            auto axis = ParseMapAxis(name, *text);
            if (!axis) {
                return Refuse(std::move(axis.error()));
            }
            (name == "--map-x" ? options.mapX : options.mapY) = std::move(*axis);
        } else {
            return Refuse("unknown option '" + std::string(arg) + "'");
        }
    }
    // Help and version need no case file.
    if (options.help || options.version) {
        // Returns before the checks on files and combinations, so "--help --map-x accel" is
        // accepted as it stands.
        return options;
    }
    if (options.files.empty()) {
        return Refuse("no case file given");
    }
    if (options.allMotors && (!options.plot.empty() || !options.map.empty() || options.rms)) {
        return Refuse("--plot, --map and --rms show one motor: leave out --all-motors");
    }
    if (options.plotViewGiven && options.plot.empty()) {
        return Refuse("--plot-view chooses what --plot draws: give --plot FILE as well");
    }
    // An empty list was refused above, so this catches two or more files.
    if (!options.plot.empty() && options.files.size() != 1) {
        return Refuse("--plot draws the graphs of one case: give exactly one case file");
    }
    if (!options.map.empty() && options.files.size() != 1) {
        return Refuse("--map draws the verdict map of one case: give exactly one case file");
    }
    if ((options.mapX || options.mapY) && options.map.empty()) {
        return Refuse("--map-x and --map-y need --map");
    }
    return options;
}

// The size 297x164 in this text and in the refusals of --graph-size is typed in, while the default
// itself comes from the dialog template, so they have to be changed together. A new option needs
// its lines here and in kUsageLine, but the input keys follow kCaseInputs by themselves.
std::string CalcUsage() {
    return std::string(kUsageLine) +
           "Sizes each case file as the program does after opening it, in the order given,\n"
           "as consecutive calculations of one program run, and prints the results.\n"
           "\n"
           "  --json            one JSON object per file, one per line\n"
           "  --lang ja|en      language of the labels and verdict messages (default ja)\n"
           "  --graph-size WxH  client size of the torque graph in pixels (default 297x164,\n"
           "                    as in the dialog); it changes the load factor slightly\n"
           "  --rms             add the exact RMS torque of the move and the rest each move\n"
           "                    needs to keep it within the rated torque\n"
           "  --plot FILE.png   draw the speed and torque graphs of the one case given\n"
           "                    (needs the plot module installed with the program)\n"
           "  --plot-view graphs|speed-torque\n"
           "                    what --plot draws: the graphs (default), or the motor's\n"
           "                    speed-torque chart with the move, as PNG or (FILE.svg) SVG\n"
           "  --map FILE.png|FILE.svg\n"
           "                    draw the verdict map of the one case given: the verdict of\n"
           "                    a Calculate at every point of two inputs (needs the plot\n"
           "                    module)\n"
           "  --map-x INPUT[:FROM:TO[:log|linear]], --map-y ...\n"
           "                    the map's horizontal and vertical input and range; INPUT is\n"
           "                    an input key marked * below (accel is the acceleration or\n"
           "                    its time, as the case gives it). By default the case's\n"
           "                    acceleration and load weight (or its first two such\n"
           "                    inputs), each from a quarter to four times its value\n"
           "  --all-motors      size each case with every motor of the catalogue instead and\n"
           "                    print one row per motor: ratios, speeds, load factor, verdict\n"
           "  --                every later argument is a case file\n"
           "  -h, --help        show this text and exit\n"
           "      --version     show the version and exit\n"
           "\n"
           "Input keys, one for each input and list of a case, in the order of the case\n"
           "file; a|b|c are the keys of one field whose meaning follows the mechanism (belt,\n"
           "ball screw, rotary table); * marks the inputs a verdict map can run along:\n" +
           InputKeyList() +
           "\n"
           "Exit status: 0 every file was sized, 1 a file could not be read or the picture\n"
           "not drawn, 2 bad usage.\n";
}

std::string CalcUsageHint() {
    return std::string(kUsageLine) + "Try 'torvex-calc --help' for more information.\n";
}

}  // namespace torvex::calc
