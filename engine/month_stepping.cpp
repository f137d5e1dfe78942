/*
 * Moves the current date by a month and recalculates everything shown for it. The new date is
 * settled first, so a refused step leaves Module1 untouched.
 */
#include "month_stepping.h"

#include "holiday_calendar.h"

namespace parubo {

namespace {

std::optional<Date> next_date(const Module1& m, Date current, StepDirection direction) {
    const bool month_end = m.GETSUMATSU == 1;
    if (direction == StepDirection::Forward) {
        const auto next = add_months(current, 1);
        if (!next) return std::nullopt;
        return month_end ? last_of_month(*next) : *next;
    }
    if (!month_end) return add_months(current, -1);
    // The day before the 1st is the previous month's end: 31 March gives 28 or 29 February. Only
    // this path needs its own check against kFirstYear.
    const Date previous = add_days(first_of_month(current), -1);
    if (static_cast<int>(previous.year()) < kFirstYear) return std::nullopt;
    return previous;
}

}  // namespace

std::optional<SteppedDate> step_month(Module1& m, StepDirection direction) {
    if (!m.NENGAPPI) return std::nullopt;
    const auto date = next_date(m, *m.NENGAPPI, direction);
    if (!date) return std::nullopt;

    m.NENGAPPI = *date;
    // HATABI reads TAISHONEN, so the year must be updated before it, and the holiday tables
    // rebuilt before KEISAN.
    m.TAISHONEN = static_cast<int>(date->year());
    SteppedDate shown;
    shown.label2 = std::string(weekday_name(*date));
    HATABI(m);
    shown.results = KEISAN(m);
    set_result_pattern(m);
    shown.label1 = format_date(*date, m.HYOJIFMT);
    return shown;
}

}  // namespace parubo
