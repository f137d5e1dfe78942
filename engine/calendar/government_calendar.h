#pragma once
// The days government offices are closed: the national holidays as enacted,
// Saturdays, Sundays, and 29 December to 3 January.
#include "calendar/enacted_calendar.h"

namespace parubo {

class GovernmentCalendar final : public Calendar {
public:
    // `closed` and `year_end_closed` as for EnactedCalendar, where the year
    // end is 29 to 31 December (reason 年末休業日); by default every class.
    explicit GovernmentCalendar(const ClosedDayClasses& closed = kAllClassesClosed, bool year_end_closed = true);

    void classify(Date first, std::span<DayStatus> days) const override;

private:
    EnactedCalendar enacted_;
    bool year_end_closed_;
};

}  // namespace parubo
