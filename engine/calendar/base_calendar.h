#pragma once
// The calendars a user can choose to resolve with (parubo-cli --calendar,
// parubo --calendar), and what each closes.
#include "calendar/calendar.h"

namespace parubo {

// The calendar under the user's files.
enum class BaseCalendar {
    window,      // the window's: the holiday rules as of 1 May 2019
    law,         // the holidays as enacted; the settings choose the closed classes
    bank,        // weekends, holidays, 1 to 3 January and 31 December
    government,  // weekends, holidays and 29 December to 3 January
};

// What the base calendar closes.
struct BaseCalendarRules {
    BaseCalendar base = BaseCalendar::bank;
    ClosedDayClasses closed{};
    // 31 December (law, bank) or 29 to 31 December (government); the
    // window's calendar has no year end.
    bool year_end_closed = false;
};

// The rules as chosen: the window's and the law calendar close the classes
// the settings close, the bank and government calendars every class and
// their year end.
BaseCalendarRules base_calendar_rules(BaseCalendar base, const ClosedDayClasses& settings_classes);

}  // namespace parubo
