#include "calendar/resolve.h"

#include <climits>

#include "calendar/day_walk.h"

namespace parubo {

namespace {

// Closed days kept as the walk meets them; a longer run is first walked
// without keeping anything, so that a calendar closed to the end of the date
// range costs no memory.
constexpr std::size_t kKeptWhileWalking = 2 * kMaxExaminedDays;

// The first business day from `due` on, or back from it, however long the
// run of closed days before it: the walk ends only at the date range's end.
// When none is found after a run that long, no skipped day is listed.
void roll_plain(Date due, const Calendar& calendar, bool later, Resolution& out) {
    out.payday.reset();
    out.skipped.clear();
    if (calendar.never_open()) return;
    std::optional<Date> resume;
    walk_days(due, calendar, later, [&](const DayStatus& s) {
        if (!s.is_closed()) {
            out.payday = s.date;
            return WalkStep::stop;
        }
        if (out.skipped.size() == kKeptWhileWalking) {
            resume = s.date;
            return WalkStep::stop;
        }
        out.skipped.push_back(s);
        return WalkStep::go_on;
    }, INT_MAX);
    if (out.payday || !resume) return;
    std::optional<Date> found;
    walk_days(*resume, calendar, later, [&](const DayStatus& s) {
        if (s.is_closed()) return WalkStep::go_on;
        found = s.date;
        return WalkStep::stop;
    }, INT_MAX);
    if (!found) {
        out.skipped.clear();
        return;
    }
    walk_days(*resume, calendar, later, [&](const DayStatus& s) {
        if (s.date == *found) return WalkStep::stop;
        out.skipped.push_back(s);
        return WalkStep::go_on;
    }, INT_MAX);
    out.payday = found;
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
