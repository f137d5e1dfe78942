#pragma once
// The windows' scenarios as plain data: what a user does, step by step, and
// what the windows show after a step where it matters. The behaviour test
// plays them with no toolkit (natively and in the Windows build), the
// Windows window test on the real program under Wine: a scenario added here
// is checked on both.
#include <string>
#include <vector>

#include "window_behaviour/events.h"

namespace parubo::scenarios {

using behaviour::WindowId;

enum class Do {
    Type,       // characters typed into the date box
    Key,        // "Enter", "Down" or "Delete", to the control with the focus
    Click,      // a control of a window, with the mouse
    Menu,       // a menu entry of the main window (M1, M31, M33), by its keys
    MessageOk,  // the Check message box that is up, closed with OK
    CloseBox,   // a window closed by its title bar
};

enum class Is {
    Text,    // the control shows `value`
    Shown,   // visible
    Hidden,  // not visible
    Enabled,
    Disabled,
    Checked,  // a check box or option button
    Unchecked,
    Focused,       // the control has the keyboard focus
    Open,          // the window is open (no control)
    Closed,        // the window is not open (no control)
    SettingsFile,  // SE.DAT holds the bytes `value` (no window, no control)
};

struct Expect {
    Is is;
    std::string control;
    WindowId window = WindowId::Main;
    std::string value;
};

struct Step {
    Do what;
    std::string arg;  // text typed, key name, control, menu entry; for MessageOk the box's text
    WindowId window = WindowId::Main;
    std::vector<Expect> then;  // what shows after the step
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

// Every scenario, in the order they run.
const std::vector<Scenario>& window_scenarios();

}  // namespace parubo::scenarios
