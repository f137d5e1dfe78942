#pragma once
// The main window's calendar: the holiday table HATABI builds (the rules as
// they stood on 1 May 2019), 1 to 3 January, and the window's substitute
// rule: each Sunday holiday in the span, in order, makes the first business
// day from itself on a substitute holiday.
#include "calendar/business_calendar.h"

namespace parubo {

class HolidayTableCalendar final : public BusinessCalendar {
public:
    // Over the table in SHUKUBI and SHUKUMEI; an absent table has no holidays.
    // The table must outlive the calendar.
    HolidayTableCalendar(const std::optional<HolidayDates>& dates, const std::optional<HolidayNames>& names);

    void classify(Date first, std::span<DayRecord> days, const ClosedDayClasses& closed) const override;

private:
    const HolidayDates* dates_;
    const HolidayNames* names_;
};

}  // namespace parubo
