#pragma once
// The fixed texts of the explanation window and the holiday list (UTF-8);
// each line ends with CR LF.
namespace parubo::win32 {

extern const char* const kExplanationText;
extern const char* const kHolidayListText;

}  // namespace parubo::win32
