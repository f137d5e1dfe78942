/*
 * Answers three questions about business days by walking a calendar day by day and noting the
 * closed days passed. Offsets and the N-th day of a month share find_business_day, with different
 * starts and bounds; counting between dates uses walk_days. The overloads with an out parameter do
 * the work and reset it first, so a caller can reuse one object, and the returning overloads wrap
 * them.
 */
#include "calendar/business_day_arithmetic.h"

#include <climits>
#include <cstdlib>

#include "calendar/business_day_search.h"
#include "calendar/day_walk.h"

namespace parubo {

namespace {

const Date kLastDay{std::chrono::year{kLastYear}, std::chrono::December, std::chrono::day{31}};

}  // namespace

void business_days_on(Date from, int n, const Calendar& calendar, Roll roll, Resolution& out) {
    if (n == 0) {
        resolve(from, calendar, roll, out);
        return;
    }
    // Cleared before the early returns, so a refused call cannot leave an earlier answer behind.
    out.payday.reset();
    out.skipped.clear();
    if (std::abs(n) > kMaxBusinessDayOffset) return;
    const bool later = n > 0;
    const Date range_first{std::chrono::year{kFirstYear}, std::chrono::January, std::chrono::day{1}};
    // Stepping back from the first day would start outside the range, and a calendar that never
    // opens has nothing to find.
    if ((!later && from == range_first) || calendar.never_open()) return;
    int seen = 0;
    // Bounded by the range's end, not by a run of closed days: a user's
    // file may close more than a year in a row.
    out.payday = find_business_day(add_days(from, later ? 1 : -1), std::abs(n), calendar, later,
                                   later ? kLastDay : range_first, out.skipped, seen);
}

Resolution business_days_on(Date from, int n, const Calendar& calendar, Roll roll) {
    Resolution out;
    business_days_on(from, n, calendar, roll, out);
    return out;
}

namespace {

// Counts from `from` to `to` into `out`, handing each closed day to
// `on_closed` as well.
template <class OnClosed>
void count_days(Date from, Date to, const Calendar& calendar, BusinessDayCount& out, OnClosed&& on_closed) {
    out.business_days = 0;
    out.closed.clear();
    out.closed_by_kind.fill(0);
    const bool later = from <= to;
    int open = 0;
    walk_days(from, calendar, later, [&](const DayStatus& s) {
        // Ends the walk before a day beyond `to` is counted, in either direction.
        if (later ? s.date > to : s.date < to) return WalkStep::stop;
        if (s.is_closed()) {
            // The only difference between counting and tallying: one stores the day here, the
            // other does nothing.
            on_closed(s);
            ++out.closed_by_kind[static_cast<std::size_t>(s.kind)];
        } else {
            ++open;
        }
        return s.date == to ? WalkStep::stop : WalkStep::go_on;
    }, INT_MAX);
    // Five open days walked backwards give -5.
    out.business_days = later ? open : -open;
}

}  // namespace

void count_business_days(Date from, Date to, const Calendar& calendar, BusinessDayCount& out) {
    count_days(from, to, calendar, out, [&](const DayStatus& s) { out.closed.push_back(s); });
}

void tally_business_days(Date from, Date to, const Calendar& calendar, BusinessDayCount& out) {
    count_days(from, to, calendar, out, [](const DayStatus&) {});
}

BusinessDayCount count_business_days(Date from, Date to, const Calendar& calendar) {
    BusinessDayCount out;
    count_business_days(from, to, calendar, out);
    return out;
}

void nth_business_day(Date in_month, int n, const Calendar& calendar, NthBusinessDay& out) {
    out.day.reset();
    out.skipped.clear();
    out.business_days_seen = 0;
    if (n == 0) return;
    const bool later = n > 0;
    const Date first = first_of_month(in_month);
    const Date last = last_of_month(in_month);
    // The month's far end bounds the search. For n = -2 it starts on the last day and takes the
    // second open day going back.
    out.day = find_business_day(later ? first : last, std::abs(n), calendar, later, later ? last : first, out.skipped,
                                out.business_days_seen);
}

NthBusinessDay nth_business_day(Date in_month, int n, const Calendar& calendar) {
    NthBusinessDay out;
    nth_business_day(in_month, n, calendar, out);
    return out;
}

}  // namespace parubo
