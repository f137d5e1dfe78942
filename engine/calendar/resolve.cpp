#include "calendar/resolve.h"

#include "calendar/business_day_search.h"

namespace parubo {

namespace {

// The first business day from `due` on, or back from it, however long the
// run of closed days before it: the walk ends only at the date range's end.
void roll_plain(Date due, const Calendar& calendar, bool later, Resolution& out) {
    out.skipped.clear();
    out.payday.reset();
    if (calendar.never_open()) return;
    const Date range_end = later ? Date{std::chrono::year{kLastYear}, std::chrono::December, std::chrono::day{31}}
                                 : Date{std::chrono::year{kFirstYear}, std::chrono::January, std::chrono::day{1}};
    int seen = 0;
    out.payday = find_business_day(due, 1, calendar, later, range_end, out.skipped, seen);
}

bool same_month(Date a, Date b) { return a.year() == b.year() && a.month() == b.month(); }

}  // namespace

void resolve(Date due, const Calendar& calendar, Roll roll, Resolution& out) {
    const bool modified = roll == Roll::modified_following || roll == Roll::modified_preceding;
    const bool later = roll == Roll::next || roll == Roll::modified_following;
    roll_plain(due, calendar, later, out);
    if (!modified || (out.payday && same_month(*out.payday, due))) return;
    // The roll left the month (or found nothing): the other way, unless that
    // finds nothing within the month either.
    Resolution other;
    roll_plain(due, calendar, !later, other);
    if (other.payday && same_month(*other.payday, due)) out = std::move(other);
}

Resolution resolve(Date due, const Calendar& calendar, Roll roll) {
    Resolution out;
    resolve(due, calendar, roll, out);
    return out;
}

}  // namespace parubo
