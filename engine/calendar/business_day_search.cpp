#include "calendar/business_day_search.h"

#include <climits>

#include "calendar/day_walk.h"

namespace parubo {

namespace {

// Closed days kept as the walk meets them; the rest of a longer run is
// listed only once the day it leads to is known.
constexpr std::size_t kKeptWhileWalking = 2 * kMaxExaminedDays;

bool beyond(Date d, Date limit, bool later) { return later ? d > limit : d < limit; }

}  // namespace

std::optional<Date> find_business_day(Date start, int wanted, const Calendar& calendar, bool later, Date limit,
                                      std::vector<DayStatus>& skipped, int& seen) {
    std::optional<Date> found;
    std::optional<Date> resume;
    walk_days(start, calendar, later, [&](const DayStatus& s) {
        if (beyond(s.date, limit, later)) return WalkStep::stop;
        if (s.is_closed()) {
            if (skipped.size() == kKeptWhileWalking) {
                resume = s.date;
                return WalkStep::stop;
            }
            skipped.push_back(s);
            return WalkStep::go_on;
        }
        if (++seen < wanted) return WalkStep::go_on;
        found = s.date;
        return WalkStep::stop;
    }, INT_MAX);
    if (found || !resume) return found;

    // Past the kept days: find the day first, keeping nothing.
    walk_days(*resume, calendar, later, [&](const DayStatus& s) {
        if (beyond(s.date, limit, later)) return WalkStep::stop;
        if (s.is_closed() || ++seen < wanted) return WalkStep::go_on;
        found = s.date;
        return WalkStep::stop;
    }, INT_MAX);
    if (!found) {
        skipped.clear();
        return found;
    }
    // Then list the closed days between.
    walk_days(*resume, calendar, later, [&](const DayStatus& s) {
        if (s.date == *found) return WalkStep::stop;
        if (s.is_closed()) skipped.push_back(s);
        return WalkStep::go_on;
    }, INT_MAX);
    return found;
}

}  // namespace parubo
