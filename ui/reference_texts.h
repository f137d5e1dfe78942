#pragma once
// The fixed texts of the explanation window and the holiday list. Each line
// ends with CR LF, so each text ends with a line break.
#include <QString>
#include <QStringList>

namespace parubo::ui {

extern const char* const kExplanationText;  // UTF-8
extern const char* const kHolidayListText;  // UTF-8

// The lines of a text, without their CR LF; the empty line after the final
// line break is kept, as an empty last entry.
QStringList text_lines(const char* text_with_crlf);

// Rich text that shows the lines as they are (blanks kept) at a fixed line
// height: the panels were sized for 12 px lines at 9 points, and the IPA
// fonts' own line spacing (13 px) would push the last lines out of them.
// A label's accessible name stays the plain text.
QString fixed_height_lines_html(const char* text_with_crlf, int line_height_px);

}  // namespace parubo::ui
