#pragma once
// The iCalendar objects parubo-cli writes: one VCALENDAR holding all-day
// events.
#include <string>
#include <string_view>

#include "dates/calendar_date.h"

namespace parubo::cli {

struct AllDayEvent {
    std::string_view uid;
    Date day;
    std::string_view summary;      // plain text, escaped when written
    std::string_view description;  // plain text, lines separated by LF
};

// BEGIN:VCALENDAR with PRODID and VERSION, and its END.
void append_ics_calendar_begin(std::string& out);
void append_ics_calendar_end(std::string& out);

// One VEVENT from `day` to the next day (DTEND is exclusive). Its DTSTAMP is
// midnight UTC of `day`, not the time of the run, so the same run gives the
// same file byte for byte.
void append_ics_event(std::string& out, const AllDayEvent& event);

// "yyyymmdd", the form of DATE values and of the date part of UIDs.
std::string ics_date(Date d);

}  // namespace parubo::cli
