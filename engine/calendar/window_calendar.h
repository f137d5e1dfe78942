#pragma once
// The main window's calendar: the holiday table of one year (as the rules
// stood on 1 May 2019), 1 to 3 January, and the window's substitute rule:
// each Sunday holiday, in date order, makes the first business day from
// itself on a substitute holiday. Only the table's own days are holidays,
// whatever year a day belongs to: the window resolves with the table of
// the due date's year.
#include "calendar/calendar.h"
#include "calendar/window_holidays.h"

namespace parubo {

class WindowCalendar final : public Calendar {
public:
    WindowCalendar(const WindowHolidayTable& holidays, const ClosedDayClasses& closed);

    // A Sunday holiday is seen up to two weeks before the first day asked
    // for, further than any run of closed days in this calendar; a span is
    // worked through in pieces of kPieceDays, each with its own two weeks.
    void classify(Date first, std::span<DayStatus> days) const override;

    static constexpr int kLookBackDays = 14;
    static constexpr std::size_t kPieceDays = 32;

private:
    void classify_piece(Date first, std::span<DayStatus> days) const;

    WindowHolidayTable holidays_;
    ClosedDayClasses closed_;
};

}  // namespace parubo
