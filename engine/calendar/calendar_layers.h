#pragma once
// Calendars laid over another calendar, each overriding what the one below
// says day by day: the user's own closed and open days, and the Cabinet
// Office's list of holidays for the years it covers. A layer holds the
// calendar below by reference (it must outlive the layer) and keeps its own
// data, whose names the statuses it gives point into: keep a layer alive as
// long as the statuses it gave are used.
#include "calendar/calendar.h"
#include "calendar/closed_days_file.h"
#include "calendar/closed_days_index.h"
#include "calendar/official_holiday_list.h"

namespace parubo {

// The user's days over `below`: a day an open rule covers is a business
// day, whatever closed it; a day a closed rule covers is closed under the
// name written in the file (kind closed), on a holiday too, and keeps its
// weekend mark (土曜日／創立記念日).
class ClosedDaysCalendar final : public Calendar {
public:
    ClosedDaysCalendar(const Calendar& below, ClosedDays days);
    // The index points into the rules this object holds.
    ClosedDaysCalendar(const ClosedDaysCalendar&) = delete;
    ClosedDaysCalendar& operator=(const ClosedDaysCalendar&) = delete;

    void classify(Date first, std::span<DayStatus> days) const override;
    bool never_open() const override { return days_.closes_every_day(); }
    const ClosedDays& closed_days() const { return days_; }

private:
    const Calendar& below_;
    ClosedDays days_;
    ClosedDaysIndex index_;  // days_ arranged for looking up a day at once
};

// The official list over `below`, for the years it covers: a day the list
// names is a holiday, a day it leaves out is none. Where the list and the
// calendar below agree on a holiday the day keeps the calendar's own status
// and name (a substitute holiday stays 日曜日＋…の振替休日); a day only the
// list knows takes the list's name. 1 to 3 January and 31 December keep
// their own class. With holidays_closed false (the day classes leave
// holidays open) the list closes no day either.
class OfficialListCalendar final : public Calendar {
public:
    OfficialListCalendar(const Calendar& below, OfficialHolidayList list, bool holidays_closed);

    void classify(Date first, std::span<DayStatus> days) const override;
    const OfficialHolidayList& list() const { return list_; }

private:
    const Calendar& below_;
    OfficialHolidayList list_;
    bool holidays_closed_;
};

}  // namespace parubo
