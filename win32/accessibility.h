#pragma once
// What Narrator and other UI Automation clients read of the controls: the
// name a sighted user reads beside a control where its own text does not
// say it (the date box is "年月日"), and the description the behaviour
// gives (the result on show, read with the buttons).
#include "form.h"

namespace parubo::win32 {

// Sets the accessible name and description of every control of `window`
// that `state` gives one, updated when they change; while a screen reader
// runs (from the first drawing after it started).
void describe_controls(FormWindow& window, const behaviour::WindowState& state);

}  // namespace parubo::win32
