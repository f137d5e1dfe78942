#pragma once
// What screen readers are told about the windows. Nothing here changes what
// is drawn: names, roles, relations and change notices only.
//
// A value label (a date, a weekday, a reason line) is read as the caption a
// sighted user sees beside or above it followed by what it shows, so an
// empty one is read as that caption and "なし", not as its frame's caption.
#include "hongamen_layout.h"

class QWidget;

namespace parubo::ui {

// Names the main window's controls and ties the captions 年月日： and
// パルボ： to the entry box and the result.
void describe_main_window(const HongamenControls& c);

// Exposes a top-level widget that acts as a dialog with the dialog role.
void expose_as_dialog(QWidget* window);

}  // namespace parubo::ui
