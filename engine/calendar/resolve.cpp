#include "calendar/resolve.h"

#include "calendar/day_walk.h"

namespace parubo {

namespace {

// The first business day from `due` on, or back from it.
void roll_plain(Date due, const Calendar& calendar, bool later, Resolution& out) {
    out.payday.reset();
    out.skipped.clear();
    walk_days(due, calendar, later, [&](const DayStatus& s) {
        if (!s.is_closed()) {
            out.payday = s.date;
            return WalkStep::stop;
        }
        out.skipped.push_back(s);
        return WalkStep::go_on;
    });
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
