#pragma once
// The program's windows as layout data (see form.h):
//   HONGAMEN  the main window            SETSUMEI  the explanation
//   JOGAI     the settings dialog        SAIJITSU  the holiday list
//   VER       the version window
// and the fixed texts the explanation and the holiday list show.
#include <string_view>

#include "forms/form.h"

namespace parubo::forms {

// The colours of the windows, each named for where it is used.
namespace colours {
// Main window: the client area and its frames, its labels, the entry box,
// and the square behind the down arrow.
inline constexpr Colour kMainWindow{192, 255, 192};
inline constexpr Colour kMainWindowLabels{255, 255, 255};
inline constexpr Colour kEntryBox{192, 255, 255};
inline constexpr Colour kArrowBackground{185, 255, 185};
// Settings dialog: the dialog, and its frames, check boxes and options.
inline constexpr Colour kSettingsDialog{255, 224, 192};
inline constexpr Colour kSettingsControls{255, 255, 192};
// Explanation and holiday list: blue windows with yellow text panels.
inline constexpr Colour kReferenceWindow{192, 192, 255};
inline constexpr Colour kReferencePanel{255, 255, 192};
// Version window: yellow text straight on dark blue.
inline constexpr Colour kVersionWindow{0, 0, 192};
inline constexpr Colour kVersionText{255, 255, 0};
}  // namespace colours

const Form& HONGAMEN();
const Form& JOGAI();
const Form& SETSUMEI();
const Form& SAIJITSU();
const Form& VER();

// The text panels' lines are drawn 180 twips (12 px at 96 dpi) apart, the
// line height of a 9-point font the panels were sized for.
inline constexpr int kPanelLineHeightTwips = 180;

// The fixed texts of the explanation (SETSUMEI's Label1) and of the holiday
// list of the window's own calendar (SAIJITSU's Label1); UTF-8, each line
// ending with CR LF.
extern const std::string_view kExplanationText;
extern const std::string_view kHolidayListText;

}  // namespace parubo::forms
