#pragma once
// The question every resolution asks: is a day closed, and why.
//
// A calendar answers it for a span of days, so that a calendar whose answer
// for one day depends on the days around it (the window's substitute rule)
// can work through them once. A calendar is immutable once built: the same
// span gives the same answer whatever was asked before, from any thread.
//
// Calendars can be layered: a calendar that holds another by reference and
// classifies through it can override what it says day by day (a day the
// user closes, a day the user opens, an official list for the years it
// covers), so each layer stays small.
#include <span>

#include "calendar/day_status.h"

namespace parubo {

// The day classes that count as non-business days.
struct ClosedDayClasses {
    bool saturdays = false;
    bool sundays = false;
    bool holidays = false;
    bool new_year = false;  // 1 to 3 January
    bool operator==(const ClosedDayClasses&) const = default;
};

// The classes a Japanese bank is closed on: every one of them.
inline constexpr ClosedDayClasses kAllClassesClosed{true, true, true, true};

class Calendar {
public:
    virtual ~Calendar() = default;
    // Writes the status of the day first + i into days[i], every field.
    virtual void classify(Date first, std::span<DayStatus> days) const = 0;
    // True when no day of the date range is a business day (a user's file
    // that closes every day of the year), so that a walk for a business day
    // need not pass every day to the range's end to learn that none exists.
    // A calendar that cannot tell at once says false.
    virtual bool never_open() const { return false; }
};

// The status of one day.
DayStatus day_status(const Calendar& calendar, Date day);

}  // namespace parubo
