#pragma once

#include <span>
#include <string_view>

// Resources as data, with no toolkit dependency: string tables, dialog templates and the menu
// of one interface language. The Japanese set is built into the program; the English set lives
// in the EngLishRes library and is reached through the same structures.
namespace torvex::res {

enum class Language : int { Japanese = 1, English = 2 };

enum class ControlKind {
    Static,
    Edit,
    ReadOnlyEdit,
    MultiLineEdit,
    ComboDropDown,  // editable text part (the motor model)
    ComboDropList,  // choice only
    PushButton,
    DefaultPushButton,
    GroupBox,
    Picture,  // bitmap holder
    Frame,    // grey sunken frame (the two graphs)
};

enum class Align { Left, Centre, Right };

// One control of a dialog template. Positions and sizes are dialog units.
struct ControlTemplate {
    int id;                 // -1 for plain labels and group boxes that no code touches
    std::string_view name;  // "IDC_..."; empty for plain controls
    ControlKind kind;
    std::string_view text;  // UTF-8 template text
    int x, y, w, h;
    Align align = Align::Left;
    bool hidden = false;
    bool disabled = false;
    bool textBound = false;                   // the dialog transfers its text to and from a member
    std::span<const std::string_view> items;  // fixed list items of a combo box
    int picture = 0;  // resource number of the picture a Picture control shows from the start
};

struct DialogTemplate {
    int id;
    std::string_view caption;
    int width, height;  // dialog units
    std::string_view fontFace;
    int fontPoints;
    std::span<const ControlTemplate> controls;
};

// One entry of a menu bar in reading order: depth 0 is a top-level popup, depth 1 its items,
// depth 2 the items of a sub-menu, depth 3 those of a sub-menu's sub-menu. A popup and a
// separator have command 0; a separator has an empty text.
struct MenuEntry {
    int depth;
    int command;
    std::string_view text;
};

struct ResourceSet {
    Language language;
    std::string_view (*string)(int id);  // string table; "" when the id is missing
    const DialogTemplate* mainDialog;    // dialog 102
    const DialogTemplate* aboutDialog;   // dialog 100
    std::span<const MenuEntry> menu;     // menu 135
};

// The resources built into the program (Japanese).
const ResourceSet& JapaneseResources();

}  // namespace torvex::res
