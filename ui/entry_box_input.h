#pragma once
// How the date entry box meets input methods. A date is Latin letters and
// digits, so the box works as a date box with the input method switched off:
// a Japanese input method left on passes the keys through as plain keys
// instead of composing them. Text an input method still hands over finished
// (a commit) is taken as typed keys.
class QLineEdit;

namespace parubo::ui {

// Asks the platform for no input method while the box has the focus.
void take_no_composition(QLineEdit* box);

}  // namespace parubo::ui
