#pragma once
// The holidays of a calendar, year by year, in date order.
#include <vector>

#include "calendar/calendar.h"
#include "calendar/closed_days_file.h"
#include "calendar/holiday_record.h"
#include "calendar/official_holiday_list.h"

namespace parubo {

// The window's table of the year (slot 16, 1 January of the next year, is
// listed with that year); where two slots hold one day, the later slot's
// name, as in the resolution.
std::vector<HolidayRecord> window_holiday_list(int year);

// The enacted holidays of the year, substitute and citizens' holidays
// included; with bank_days, also 1 to 3 January and 31 December where they
// are no holiday.
std::vector<HolidayRecord> enacted_holiday_list(int year, bool bank_days);

// The window's table of the year with the substitute holidays its own
// resolution skips under the day classes `closed` (2024/02/12 for
// 建国記念の日 on a Sunday), as the window's calendar finds them.
std::vector<HolidayRecord> window_holiday_list_with_substitutes(int year, const ClosedDayClasses& closed);

// The days government offices are closed beside the weekends: the enacted
// holidays, and 29 December to 3 January where they are no holiday.
std::vector<HolidayRecord> government_holiday_list(int year);

// The listing of a year under an official list, as OfficialListCalendar
// resolves: when the list covers the year, the holidays it leaves out go and
// the days only it names come in under its name (kind one_off); bank closing
// days stay. The names point into `list`.
void apply_official_list(std::vector<HolidayRecord>& days, const OfficialHolidayList& list, int year);

// The listing of a year under the user's days, as ClosedDaysCalendar
// resolves: an open day leaves the list, a closed day comes in (or takes the
// place of what was there) under its own name, kind closed. The names point
// into `user`.
void apply_closed_days(std::vector<HolidayRecord>& days, const ClosedDays& user, int year);

}  // namespace parubo
