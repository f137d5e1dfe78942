#pragma once
// The one walk over the days of a calendar, later and later or earlier and
// earlier, that the resolution and the business-day arithmetic share. It
// classifies the days a stretch at a time and hands each to `visit` in
// walking order until `visit` says it has what it needs.
#include <array>
#include <chrono>
#include <climits>

#include "calendar/calendar.h"

namespace parubo {

// What a visit of one day tells the walk.
enum class WalkStep { go_on, stop };

// How a walk ended.
enum class WalkEnd {
    stopped,         // the visit said so
    range_start,     // a walk back reached the first day of the date range
    range_end,       // a walk on passed the last day of the date range
    too_many_closed  // more closed days in a row than any holiday rules give
};

// Far more than any run of closed days under any holiday rules; a walk that
// finds nothing by then gives no payday. A walk back never passes the first
// day of the date range (1873-01-01): it gives no payday then either.
inline constexpr int kMaxExaminedDays = 366;

namespace detail {
// Days classified at a time: a resolution rarely needs more than one piece.
inline constexpr int kStretchDays = 16;
}  // namespace detail

// By default a run of closed days this long, in whole stretches, ends the walk: no
// business day lies within reach.
inline constexpr int kWalkClosedRunLimit =
    (kMaxExaminedDays + detail::kStretchDays - 1) / detail::kStretchDays * detail::kStretchDays;

// Walks from `start` (included) with `visit(const DayStatus&) -> WalkStep`.
// A walk bounded by its visit (a count between two dates) may lift the
// limit on closed days in a row.
template <class Visit>
WalkEnd walk_days(Date start, const Calendar& calendar, bool later, Visit&& visit,
                  int closed_run_limit = kWalkClosedRunLimit) {
    constexpr int stretch_days = detail::kStretchDays;
    const Date range_first{std::chrono::year{kFirstYear}, std::chrono::January, std::chrono::day{1}};
    const Date range_last{std::chrono::year{kLastYear}, std::chrono::December, std::chrono::day{31}};
    std::array<DayStatus, stretch_days> stretch;
    Date stretch_first = later ? start : add_days(start, 1 - stretch_days);
    int closed_run = 0;
    for (;;) {
        calendar.classify(stretch_first, stretch);
        for (std::size_t k = 0; k < stretch.size(); ++k) {
            const DayStatus& s = stretch[later ? k : stretch.size() - 1 - k];
            if (s.date < range_first) return WalkEnd::range_start;
            if (s.date > range_last) return WalkEnd::range_end;
            if (visit(s) == WalkStep::stop) return WalkEnd::stopped;
            closed_run = s.is_closed() ? closed_run + 1 : 0;
            if (closed_run >= closed_run_limit) return WalkEnd::too_many_closed;
        }
        stretch_first = add_days(stretch_first, later ? stretch_days : -stretch_days);
    }
}

}  // namespace parubo
