#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/SizingCase.h"

class QLineEdit;
class QWidget;

namespace torvex {
class CTorvexDlg;
}

namespace torvex::monkey {

// How a random user chooses and keeps note of what it does.
struct MonkeyHands {
    std::function<int(int)> pick;  // a number from 0 to count - 1
    std::function<void(std::string)> record;
    std::function<QString()> randomText;  // a text to type, of any kind
};

// A widget's object name, or its class when it has none.
std::string NameOf(const QWidget& widget);

// Whether an input text of `form` is longer than the Tools windows are worked with. Each
// Calculate reads every text anew, so a text of thousands of characters (a long paste) makes
// the windows, which calculate a case many times over, take seconds for each change of the
// form, and the verdict map minutes.
bool HoldsLongText(const SizingCase& form);

// The windows beside `dialog` that are shown, in the order they were made.
std::vector<QWidget*> ShownToolWindows(const CTorvexDlg& dialog);

// A random user of the Tools windows of the main dialog, working them between its actions on
// the form: it opens them with the Tools menu's commands and closes them, and works inside
// them as a user does: the map's axis inputs, range ends, scales and cells, the rows of all
// motors chosen by Enter or a double click, the speed-torque view redrawn and resized, and in
// every window (those added to the Tools menu later too) its buttons, lists, edits and keys.
class ToolWindowMonkey {
  public:
    explicit ToolWindowMonkey(MonkeyHands hands) : m_hands(std::move(hands)) {}

    // Runs one command of the dialog's Tools menu.
    void OpenWindow(CTorvexDlg& dialog);
    // One action in one of the shown Tools windows; opens one when none is shown.
    void Act(CTorvexDlg& dialog);
    // What the last action did not do that it should have, described.
    std::optional<QString> TakeBrokenExpectation() { return std::exchange(m_broken, {}); }

    // What the run did in the Tools windows.
    std::string Summary() const;

  private:
    // Actions on a window of any kind.
    void CloseWindow(CTorvexDlg& dialog, QWidget& window);
    void ActOnAnyWidget(CTorvexDlg& dialog, QWidget& window);
    void ActAsItsUser(CTorvexDlg& dialog, QWidget& window);
    // Actions of the windows' own.
    void ActInMap(CTorvexDlg& dialog, QWidget& window);
    void ChooseAxisInput(QWidget& map, const QString& axis);
    void TypeRangeEnd(QWidget& map, const QString& axis);
    void ClickScale(QWidget& map, const QString& axis);
    void ClickCell(QWidget& map, const QString& axis);
    void ActInAllMotors(CTorvexDlg& dialog, QWidget& window);
    void ActInSpeedTorque(CTorvexDlg& dialog, QWidget& window);

    void TypeInto(QLineEdit& edit, const QString& text, bool finish);
    QString RangeText();

    int Pick(int count) { return m_hands.pick(count); }
    void Record(const std::string& action) { m_hands.record(action); }

    MonkeyHands m_hands;
    std::optional<QString> m_broken;
    long m_opened = 0;
    long m_actions = 0;
    long m_cellClicks = 0;
    long m_rowsChosen = 0;
};

}  // namespace torvex::monkey
