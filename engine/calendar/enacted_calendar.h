#pragma once
// The national holidays as the law enacted them (enacted_holidays.h) as a
// calendar, beside the window's frozen one. It knows one class more: 31
// December, the day the banks close before the New-Year days.
#include "calendar/calendar.h"

namespace parubo {

class EnactedCalendar final : public Calendar {
public:
    // year_end_closed: 31 December is a non-business day.
    EnactedCalendar(const ClosedDayClasses& closed, bool year_end_closed);

    void classify(Date first, std::span<DayStatus> days) const override;

private:
    ClosedDayClasses closed_;
    bool year_end_closed_;
};

// The bank calendar: every enacted holiday, weekends, 1 to 3 January and
// 31 December.
inline EnactedCalendar bank_calendar() { return EnactedCalendar(kAllClassesClosed, true); }

}  // namespace parubo
