/*
 * Works the Tools windows of the dialog with random actions, writing each one down with Record
 * before carrying it out. Act opens a window when none is shown; otherwise it picks a shown one,
 * makes it active and hands it to a closing, a general or a window-specific action, chosen by
 * weight. The window-specific path branches on the window's type and then draws again among the
 * map, table or view actions. Counters gathered on the way feed Summary, and m_broken receives a
 * message when a motor chosen in the table is not the one the form then has.
 */
#include "tests/monkey/ToolWindowMonkey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/CaseInputs.h"
#include "explore/AllMotorsWindow.h"
#include "explore/MapView.h"
#include "explore/SpeedTorqueWindow.h"
#include "explore/VerdictMapWindow.h"
#include "form/TorvexDlg.h"
#include "res/CommandIds.h"
#include "res/ControlIds.h"
#include "tests/monkey/UserTyping.h"

namespace torvex::monkey {

namespace {

using WindowAction = void (ToolWindowMonkey::*)(CTorvexDlg&, QWidget&);

// The commands of the menu-bar popup that holds `member`, in menu order.
std::vector<int> CommandsOfPopupWith(const res::ResourceSet& resources, int member) {
    // The menu is a flat list in which an entry of depth 0 starts a new popup, so commands are
    // gathered until the next such entry.
    std::vector<int> popup;
    for (const res::MenuEntry& entry : resources.menu) {
        if (entry.depth == 0) {
            if (std::find(popup.begin(), popup.end(), member) != popup.end())
                return popup;
            popup.clear();
        } else if (entry.command != 0) {
            // Entries whose command is 0 trigger nothing and are left out, so a caller can pick
            // any element of the result.
            popup.push_back(entry.command);
        }
    }
    return popup;
}

// Keys a user presses in a window beside the dialog.
struct WindowKey {
    Qt::Key key;
    const char* name;
};
constexpr std::array<WindowKey, 10> kWindowKeys{{
    {Qt::Key_Tab, "Tab"},
    {Qt::Key_Return, "Return"},
    {Qt::Key_Enter, "Enter"},
    {Qt::Key_Escape, "Escape"},
    {Qt::Key_Up, "Up"},
    {Qt::Key_Down, "Down"},
    {Qt::Key_Home, "Home"},
    {Qt::Key_End, "End"},
    {Qt::Key_Space, "Space"},
    {Qt::Key_PageDown, "PageDown"},
}};

// The longest input text the Tools windows are worked with.
constexpr std::size_t kLongestText = 1000;

// Out of this many picks of Escape, one is kept: it closes the window.
constexpr int kEscapeDamping = 4;

// A weight is a share of the sum of all weights in the array, not a percentage.
template <typename Action>
struct Weighted {
    int weight;
    Action action;
};

// One of `actions`, each as likely as its weight.
template <typename Action, std::size_t N>
Action PickWeighted(const std::array<Weighted<Action>, N>& actions,
                    const std::function<int(int)>& pick) {
    int total = 0;
    for (const Weighted<Action>& entry : actions)
        total += entry.weight;
    // With weights 2, 3 and 5 the roll is 0 to 9. A roll of 4 is not below 2, becomes 2, is below
    // 3 and so takes the second action; rolls 0 and 1 take the first and 5 to 9 the third.
    int roll = pick(total);
    for (const Weighted<Action>& entry : actions) {
        if (roll < entry.weight)
            return entry.action;
        roll -= entry.weight;
    }
    // Not reached while pick returns less than the total it is given; it gives the function a
    // value on every path.
    return actions.back().action;
}

}  // namespace

// Falls back on the class name when a widget has no object name, so a recorded action still says
// what kind of widget it hit.
std::string NameOf(const QWidget& widget) {
    const QString name = widget.objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget.metaObject()->className()) : name)
        .toStdString();
}

// An input without a text member has a null pointer there, which is tested before it is applied to
// the form. A text of exactly kLongestText characters does not count as long.
bool HoldsLongText(const SizingCase& form) {
    return std::any_of(kCaseInputs.begin(), kCaseInputs.end(), [&](const CaseInput& field) {
        return field.text && (form.*field.text).size() > kLongestText;
    });
}

// Tools windows are direct children of the dialog that are windows in their own right. The
// isWindow test drops the controls laid out inside the dialog, and the isVisible test drops
// windows that exist but are closed.
std::vector<QWidget*> ShownToolWindows(const CTorvexDlg& dialog) {
    std::vector<QWidget*> shown;
    for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child->isWindow() && child->isVisible())
            shown.push_back(child);
    }
    return shown;
}

// Takes the choices from the menu itself, as the popup that also holds the all-motors command, so
// a command added to that popup is picked up here without a change.
void ToolWindowMonkey::OpenWindow(CTorvexDlg& dialog) {
    const std::vector<int> commands =
        CommandsOfPopupWith(dialog.Resources(), res::IDM_TOOLS_ALL_MOTORS);
    if (commands.empty())
        return;
    const int command = commands[static_cast<std::size_t>(Pick(static_cast<int>(commands.size())))];
    Record("tools command " + std::to_string(command));
    // Counts commands triggered, whether or not each one brings up a further window.
    ++m_opened;
    dialog.MenuAction(command)->trigger();
}

void ToolWindowMonkey::Act(CTorvexDlg& dialog) {
    const std::vector<QWidget*> windows = ShownToolWindows(dialog);
    // With nothing to work in, opening a window is the whole step, and m_actions is not raised for
    // it.
    if (windows.empty()) {
        OpenWindow(dialog);
        return;
    }
    QWidget& window = *windows[static_cast<std::size_t>(Pick(static_cast<int>(windows.size())))];
    ++m_actions;
    // The user works in the window, so it is the active one.
    if (QApplication::activeWindow() != &window)
        QApplication::setActiveWindow(&window);
    // The map is drawn in the background: once it is shown, what an action in the window finds
    // there no longer depends on how fast it was drawn.
    if (auto* map = qobject_cast<VerdictMapWindow*>(&window))
        map->WaitForMap();
    // The weights add up to 10: two steps in ten close the window, three act on any widget and
    // five do what the window is for.
    static constexpr std::array<Weighted<WindowAction>, 3> kActions{{
        {2, &ToolWindowMonkey::CloseWindow},
        {3, &ToolWindowMonkey::ActOnAnyWidget},
        {5, &ToolWindowMonkey::ActAsItsUser},
    }};
    (this->*PickWeighted(kActions, m_hands.pick))(dialog, window);
}

void ToolWindowMonkey::CloseWindow(CTorvexDlg&, QWidget& window) {
    Record("close the window " + NameOf(window));
    // Qt deletes a window on close if it carries that attribute, so its name is taken first and
    // the window is not touched again afterwards.
    window.close();
}

// These type checks are what the static_casts in ClickCell, ActInAllMotors and ActInSpeedTorque
// rely on. A window of any other type gets the general action.
void ToolWindowMonkey::ActAsItsUser(CTorvexDlg& dialog, QWidget& window) {
    if (qobject_cast<VerdictMapWindow*>(&window))
        ActInMap(dialog, window);
    else if (qobject_cast<AllMotorsWindow*>(&window))
        ActInAllMotors(dialog, window);
    else if (qobject_cast<SpeedTorqueWindow*>(&window))
        ActInSpeedTorque(dialog, window);
    else
        ActOnAnyWidget(dialog, window);
}

// One time in five presses a key; otherwise acts on a random visible widget, according to its
// type.
void ToolWindowMonkey::ActOnAnyWidget(CTorvexDlg&, QWidget& window) {
    if (Pick(5) == 0) {
        // focusWidget is null when no child has been given the focus; the key then goes to the
        // window itself.
        QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
        const WindowKey* key = &kWindowKeys[static_cast<std::size_t>(Pick(kWindowKeys.size()))];
        // An Escape is redrawn three times in four, and the new key may be Escape again. With ten
        // keys that leaves about one key press in 37 as Escape, instead of one in ten.
        while (key->key == Qt::Key_Escape && Pick(kEscapeDamping) != 0)
            key = &kWindowKeys[static_cast<std::size_t>(Pick(kWindowKeys.size()))];
        Record(std::string("key ") + key->name + " in " + NameOf(window) + "/" + NameOf(*focus));
        QTest::keyClick(focus, key->key);
        return;
    }
    std::vector<QWidget*> shown;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->isVisible())
            shown.push_back(widget);
    }
    if (shown.empty())
        return;
    QWidget* widget = shown[static_cast<std::size_t>(Pick(static_cast<int>(shown.size())))];
    const std::string name = NameOf(window) + "/" + NameOf(*widget);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->count() == 0 || !combo->isEnabled())
            return;
        const int index = Pick(combo->count());
        Record("choose item " + std::to_string(index) + " of " + name);
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so it is emitted by hand for slots connected to it.
        emit combo->activated(index);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && !edit->isReadOnly()) {
        TypeInto(*edit, Pick(2) == 0 ? m_hands.randomText() : RangeText(), Pick(3) != 0);
    } else {
        // The lower bound of 1 keeps the range given to Pick from being empty when a widget has no
        // width or height.
        const QPoint at(Pick(std::max(1, widget->width())), Pick(std::max(1, widget->height())));
        Record("click " + name + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    }
}

void ToolWindowMonkey::TypeInto(QLineEdit& edit, const QString& text, bool finish) {
    Record("type over " + NameOf(*edit.window()) + "/" + NameOf(edit) + ": \"" +
           text.toStdString() + "\"" + (finish ? " and Return" : ""));
    edit.setFocus(Qt::MouseFocusReason);
    edit.selectAll();
    // The whole text is selected, so one Delete empties the edit and the new text replaces the old
    // instead of being added to it.
    QTest::keyClick(&edit, Qt::Key_Delete);
    TypeAsUser(edit, text);
    if (finish)
        QTest::keyClick(&edit, Qt::Key_Return);
}

// One time in five gives zero, one in five a whole number from -100000 to 100000, and three in
// five a number spread over many magnitudes.
QString ToolWindowMonkey::RangeText() {
    switch (Pick(5)) {
        case 0:
            return QStringLiteral("0");
        case 1:
            return QString::number(Pick(200001) - 100000);
        default: {
            // Four digits between 1e-12 and 1e10, now and then negative. Far smaller numbers are
            // left out: the map's logarithmic ticks do not yet end below about 1e-323.
            const double digits = 1 + Pick(9999);
            // The exponent runs from -12 to 6. Digits of 2500 with a pick of 10 give 2500 times 10
            // to the -2, written as "25"; the largest value is 9999 times 10 to the 6.
            const double value = digits * std::pow(10.0, Pick(19) - 12);
            return QString::number(Pick(6) == 0 ? -value : value, 'g', 4);
        }
    }
}

void ToolWindowMonkey::ActInMap(CTorvexDlg&, QWidget& map) {
    using MapAction = void (ToolWindowMonkey::*)(QWidget&, const QString&);
    static constexpr std::array<Weighted<MapAction>, 4> kActions{{
        {1, &ToolWindowMonkey::ChooseAxisInput},
        {2, &ToolWindowMonkey::TypeRangeEnd},
        {1, &ToolWindowMonkey::ClickScale},
        {4, &ToolWindowMonkey::ClickCell},
    }};
    // The axis letter is the start of the object names the actions look up, such as "xInput" or
    // "yLog". ClickCell is given it too but ignores it.
    const QString axis = Pick(2) == 0 ? QStringLiteral("x") : QStringLiteral("y");
    (this->*PickWeighted(kActions, m_hands.pick))(map, axis);
}

void ToolWindowMonkey::ChooseAxisInput(QWidget& map, const QString& axis) {
    auto* input = map.findChild<QComboBox*>(axis + QStringLiteral("Input"));
    if (input == nullptr || input->count() == 0)
        return;
    const int index = Pick(input->count());
    Record("map: choose input " + std::to_string(index) + " for " + axis.toStdString());
    input->setCurrentIndex(index);
    // Needed for the same reason as in ActOnAnyWidget: setting the index alone does not count as a
    // user's choice.
    emit input->activated(index);
}

// An end typed and entered with Return, which draws it, or left to be drawn when the edit is
// left.
void ToolWindowMonkey::TypeRangeEnd(QWidget& map, const QString& axis) {
    const QString end = Pick(2) == 0 ? QStringLiteral("From") : QStringLiteral("To");
    if (auto* edit = map.findChild<QLineEdit*>(axis + end))
        TypeInto(*edit, Pick(8) == 0 ? m_hands.randomText() : RangeText(), Pick(4) != 0);
}

void ToolWindowMonkey::ClickScale(QWidget& map, const QString& axis) {
    if (auto* log = map.findChild<QCheckBox*>(axis + QStringLiteral("Log"))) {
        Record("map: click the scale of " + axis.toStdString());
        QTest::mouseClick(log, Qt::LeftButton, {}, log->rect().center());
    }
}

// A cell of the map shown, or anywhere in the view: the axes, the titles, the legend, or a map
// not drawn.
void ToolWindowMonkey::ClickCell(QWidget& window, const QString&) {
    auto& map = static_cast<VerdictMapWindow&>(window);
    MapView& view = *map.View();
    constexpr int kPlaces = 256;  // more than the cells of an axis, so a place may be no cell
    // Both numbers are drawn before the picture is looked at, so the same number of picks is used
    // whether a cell or a plain point is clicked.
    const int column = Pick(kPlaces);
    const int row = Pick(kPlaces);
    const VerdictMapPicture* picture = map.Picture();
    if (picture != nullptr && static_cast<std::size_t>(column) < picture->map.columns() &&
        static_cast<std::size_t>(row) < picture->map.rows()) {
        Record("map: click cell " + std::to_string(column) + "," + std::to_string(row));
        ++m_cellClicks;
        QTest::mouseClick(
            &view, Qt::LeftButton, {},
            view.CellCentre(static_cast<std::size_t>(column), static_cast<std::size_t>(row)));
        return;
    }
    // Scales the place to the view: column 100 in a view 512 wide gives x 200, and the last place,
    // 255, gives 510, still inside.
    const QPoint at(column * view.width() / kPlaces, row * view.height() / kPlaces);
    Record("map: click the view at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    QTest::mouseClick(&view, Qt::LeftButton, {}, at);
}

void ToolWindowMonkey::ActInAllMotors(CTorvexDlg& dialog, QWidget& window) {
    QTableView& table = *static_cast<AllMotorsWindow&>(window).Table();
    const auto& sorted = static_cast<const QSortFilterProxyModel&>(*table.model());
    if (sorted.rowCount() == 0)
        return;
    const QModelIndex cell = sorted.index(Pick(sorted.rowCount()), Pick(sorted.columnCount()));
    // The table shows a sorted proxy, so a shown row is not a motor number. The source row is, and
    // it is read now, before an action can change the order.
    const int motor = sorted.mapToSource(cell).row();
    const std::string where = "row " + std::to_string(cell.row()) + " (motor " +
                              std::to_string(motor) + "), column " + std::to_string(cell.column());
    // Scrolling comes before visualRect, which is in viewport coordinates: for a cell out of sight
    // the point would lie outside the viewport.
    table.scrollTo(cell);
    const QPoint at = table.visualRect(cell).center();
    switch (Pick(4)) {
        case 0:
            Record("all motors: click " + where);
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
            // A single click and a sort return early, since only Enter and a double-click are held
            // to the check at the end.
            return;
        case 1:
            Record("all motors: Enter on " + where);
            table.setFocus(Qt::MouseFocusReason);
            // The key acts on the current cell, so that is set first.
            table.setCurrentIndex(cell);
            QTest::keyClick(&table, Pick(2) == 0 ? Qt::Key_Return : Qt::Key_Enter);
            break;
        case 2:
            Record("all motors: double-click " + where);
            QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table.viewport(), Qt::LeftButton, {}, at);
            break;
        default: {
            const QHeaderView& header = *table.horizontalHeader();
            const QPoint title(header.sectionViewportPosition(cell.column()) + 2,
                               header.height() / 2);
            Record("all motors: sort by column " + std::to_string(cell.column()));
            QTest::mouseClick(header.viewport(), Qt::LeftButton, {}, title);
            return;
        }
    }
    // A row chosen puts its motor into the form.
    ++m_rowsChosen;
    if (dialog.Selection(res::IDC_MOTOR_MODEL) != motor)
        m_broken = QStringLiteral("all motors: motor %1 was chosen, the form has motor %2")
                       .arg(motor)
                       .arg(dialog.Selection(res::IDC_MOTOR_MODEL));
}

// One time in three resizes the view, to a width of 200 to 999 and a height of 150 to 749;
// otherwise refreshes it.
void ToolWindowMonkey::ActInSpeedTorque(CTorvexDlg&, QWidget& window) {
    auto& view = static_cast<SpeedTorqueWindow&>(window);
    if (Pick(3) == 0) {
        const QSize size(200 + Pick(800), 150 + Pick(600));
        Record("speed-torque: resize to " + std::to_string(size.width()) + "x" +
               std::to_string(size.height()));
        view.resize(size);
        return;
    }
    Record("speed-torque: refresh");
    view.Refresh();
}

// The action count rises as soon as a window is picked, so it includes steps that then found
// nothing to do, such as an empty combo box.
std::string ToolWindowMonkey::Summary() const {
    return std::to_string(m_opened) + " Tools commands, " + std::to_string(m_actions) +
           " actions in Tools windows, " + std::to_string(m_cellClicks) + " map cells clicked, " +
           std::to_string(m_rowsChosen) + " motor rows chosen";
}

}  // namespace torvex::monkey
