#pragma once
// The national holidays as the law enacted them (enacted_holidays.h) as a
// calendar, beside the window's frozen one. It knows one class more: 31
// December, the day the banks close before the New-Year days.
#include <memory>

#include "calendar/calendar.h"

namespace parubo {

class EnactedCalendar final : public Calendar {
public:
    // year_end_closed: 31 December is a non-business day. The holidays of
    // kTableFirstYear..kTableLastYear are worked out once here, so build a
    // calendar once and keep it; copies share them, and so may any number
    // of threads. Other years are worked out when a span reaches them.
    EnactedCalendar(const ClosedDayClasses& closed, bool year_end_closed);

    void classify(Date first, std::span<DayStatus> days) const override;

    static constexpr int kTableFirstYear = 1948;
    static constexpr int kTableLastYear = 2199;

private:
    struct HolidayTable;

    ClosedDayClasses closed_;
    bool year_end_closed_;
    std::shared_ptr<const HolidayTable> table_;
};

// The bank calendar: every enacted holiday, weekends, 1 to 3 January and
// 31 December.
inline EnactedCalendar bank_calendar() { return EnactedCalendar(kAllClassesClosed, true); }

}  // namespace parubo
