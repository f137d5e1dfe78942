#pragma once
// A calendar with the user's own closed and open days (closed_days_file.h)
// laid over another: a day the user opens is a business day whatever the
// calendar beneath says; a day the user closes is closed under its own name,
// unless the calendar beneath already closes it for a holiday or the New-Year
// and year-end days, whose own reason stays the stronger one.
#include "calendar/calendar.h"
#include "calendar/closed_days_file.h"

namespace parubo {

class UserDaysCalendar final : public Calendar {
public:
    // Both are held by reference and must outlive this calendar.
    UserDaysCalendar(const Calendar& base, const ClosedDays& user_days) : base_(base), user_days_(user_days) {}

    void classify(Date first, std::span<DayStatus> days) const override;

private:
    const Calendar& base_;
    const ClosedDays& user_days_;
};

}  // namespace parubo
