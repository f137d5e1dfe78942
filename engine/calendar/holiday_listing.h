#pragma once
// The holidays of a calendar, year by year, in date order.
#include <vector>

#include "calendar/holiday_record.h"

namespace parubo {

// The window's table of the year (slot 16, 1 January of the next year, is
// listed with that year); where two slots hold one day, the later slot's
// name, as in the resolution.
std::vector<HolidayRecord> window_holiday_list(int year);

// The enacted holidays of the year, substitute and citizens' holidays
// included; with bank_days, also 1 to 3 January and 31 December where they
// are no holiday.
std::vector<HolidayRecord> enacted_holiday_list(int year, bool bank_days);

}  // namespace parubo
