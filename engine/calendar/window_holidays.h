#pragma once
// The national holiday table of the パルボ window: the holidays of one year
// as the rules stood on 1 May 2019, applied to every year.
#include <array>
#include <optional>

#include "calendar/holiday_record.h"

namespace parubo {

// Slots 1 to 17 are used (0 stays empty): slot 16 is 1 January of the next
// year, slot 17 Mountain Day from 2016 on. A slot whose rule gives no day of
// the calendar (the equinox formula far from 1980) holds none.
inline constexpr int kFirstWindowSlot = 1;
inline constexpr int kNextNewYearSlot = 16;
inline constexpr int kLastWindowSlot = 17;
using WindowHolidayTable = std::array<std::optional<HolidayRecord>, kLastWindowSlot + 1>;

WindowHolidayTable window_holidays(int year);

// Day of the month of the Monday among days e..e+6 of the month that begins
// on `first`; e is 8 (second Monday) or 15 (third Monday). The table itself
// is written with the calendar's own Mondays; this is the step as the rules
// give it, and the tests hold the two to each other.
int GETSUYOBI(Date first, int e);

// Equinox days of a year by the fixed formula (floor toward minus infinity).
int vernal_equinox_day(int year);
int autumnal_equinox_day(int year);

}  // namespace parubo
