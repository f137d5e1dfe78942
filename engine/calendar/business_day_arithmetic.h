#pragma once
// Business-day arithmetic over any calendar, with the reason for every
// closed day it passes: N business days on or back from a date (as a
// spreadsheet's WORKDAY counts), the business days between two dates (as
// NETWORKDAYS counts) and the N-th business day of a month. Pure functions
// of their arguments, safe to call from any thread on a shared calendar.
#include <array>
#include <optional>
#include <vector>

#include "calendar/resolve.h"

namespace parubo {

// The largest |N| the arithmetic takes: about 380 years of business days.
inline constexpr int kMaxBusinessDayOffset = 100000;

// The N-th business day after `from` (N > 0) or before it (N < 0), `from`
// itself not counted; N = 0 is the roll of `roll` applied to `from`. The
// skipped days are the closed days passed over, in walking order. No
// payday when the walk leaves the date range or |N| > kMaxBusinessDayOffset.
Resolution business_days_on(Date from, int n, const Calendar& calendar, Roll roll);
void business_days_on(Date from, int n, const Calendar& calendar, Roll roll, Resolution& out);

// How many closed days of each kind a count met, indexed by DayKind.
using KindCounts = std::array<int, static_cast<std::size_t>(DayKind::closed) + 1>;

struct BusinessDayCount {
    // The business days from `from` to `to`, both ends included; negative
    // when `to` is earlier (then counted from `from` back to `to`), as
    // NETWORKDAYS does. Zero and one of each sign are both possible: a
    // closed `from` equal to `to` gives 0.
    int business_days = 0;
    // The closed days between the two dates, both ends included, in walking
    // order from `from` towards `to`.
    std::vector<DayStatus> closed;
    KindCounts closed_by_kind{};
};

BusinessDayCount count_business_days(Date from, Date to, const Calendar& calendar);
void count_business_days(Date from, Date to, const Calendar& calendar, BusinessDayCount& out);
// The same count without the list of closed days (`closed` stays empty):
// its memory stays the same however far apart the two dates are.
void tally_business_days(Date from, Date to, const Calendar& calendar, BusinessDayCount& out);

struct NthBusinessDay {
    // The N-th business day of the month; none when the month has fewer.
    std::optional<Date> day;
    // The closed days passed from the month's first day (last, for N < 0)
    // to the answer, in walking order; the whole month's when it has fewer.
    std::vector<DayStatus> skipped;
    // The month's business days, counted as far as the walk went: all of
    // them when `day` is none.
    int business_days_seen = 0;
};

// The N-th business day of the month of `in_month`: N = 1 the first,
// N = -1 the last, N = -2 the one before the last. N = 0 gives no day.
NthBusinessDay nth_business_day(Date in_month, int n, const Calendar& calendar);
void nth_business_day(Date in_month, int n, const Calendar& calendar, NthBusinessDay& out);

}  // namespace parubo
