#pragma once

#include <functional>
#include <string>
#include <vector>

#include "form/FieldMark.h"
#include "res/ControlIds.h"
#include "tests/form/FormUser.h"

namespace torvex::test {

// The template's controls as placed on the dialog's client area (internal children of lists,
// the menu bar and the marks laid over fields that need a look left out).
inline std::vector<QWidget*> PlacedControls(CTorvexDlg& dialog) {
    QWidget* client = dialog.Control(res::IDC_MOTOR_MODEL)->parentWidget();
    std::vector<QWidget*> placed;
    for (QWidget* child : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!qobject_cast<FieldMark*>(child))
            placed.push_back(child);
    return placed;
}

// The lists whose choices relabel or show other controls, and the unit lists.
inline constexpr int kRelabellingLists[] = {
    res::IDC_RED1_MASS_MODE, res::IDC_RED2_MASS_MODE,   res::IDC_MECH_MASS_MODE,
    res::IDC_FRICTION_MODE,  res::IDC_MOTION_BASIS,     res::IDC_ACCEL_MODE,
    res::IDC_SPEED_UNIT,     res::IDC_ACCEL_UNIT,       res::IDC_DISTANCE_UNIT,
    res::IDC_DIRECTION,      res::IDC_SPEED_GRAPH_UNIT, res::IDC_TORQUE_GRAPH_UNIT};

inline constexpr const char* kMechanismNames[] = {"belt horizontal", "belt vertical",
                                                  "screw horizontal", "screw vertical", "rotary"};
inline constexpr const char* kReducerNames[] = {"no reducer", "gears", "pulleys"};

// Shows the form of `resources` in every mechanism and reducer layout (both reducers of one kind),
// then with each item of each list chosen that relabels or shows controls, and calls `look` with
// the dialog and a description of what is shown after each step.
inline void WalkLayouts(const res::ResourceSet& resources,
                        const std::function<void(CTorvexDlg&, const std::string&)>& look) {
    for (int mechanism = 0; mechanism < 5; ++mechanism) {
        for (int reducer = 0; reducer < 3; ++reducer) {
            ProgramState state;
            FormUser user{state, resources};
            user.dialog->show();
            const std::string layout =
                std::string(kMechanismNames[mechanism]) + ", " + kReducerNames[reducer];
            look(*user.dialog, layout + ", at start");
            user.Choose(res::IDC_MOTOR_MODEL, 0);
            user.Choose(res::IDC_RED1_TYPE, reducer);
            if (reducer != 0)
                user.Choose(res::IDC_RED2_TYPE, reducer);
            user.Choose(res::IDC_MECHANISM, mechanism);
            look(*user.dialog, layout);
            for (int list : kRelabellingLists) {
                if (!user.Visible(list) || !user.Enabled(list))
                    continue;
                for (int item = 0; item < user.dialog->Combo(list)->count(); ++item) {
                    user.Choose(list, item);
                    look(*user.dialog, layout + ", " +
                                           user.dialog->Control(list)->objectName().toStdString() +
                                           " " + std::to_string(item));
                }
            }
        }
    }
}

}  // namespace torvex::test
