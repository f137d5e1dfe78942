#pragma once
// The search for the N-th business day from a date that the resolution and
// the business-day arithmetic share, listing the closed days it passes.
#include <optional>
#include <vector>

#include "calendar/calendar.h"

namespace parubo {

// Walks from `start` (included) towards `limit` (included) until `wanted`
// business days have been met, and gives the last of them, or none when the
// walk reaches `limit` or the end of the date range first. The closed days
// passed go into `skipped` in walking order; `seen` counts the business days
// met. However long a run of closed days a calendar has (a user's file may
// close years in a row), memory stays bounded: past a few hundred closed
// days the walk goes on keeping nothing and, once it finds the day, walks
// that stretch again to list it; when it finds none, nothing is listed.
std::optional<Date> find_business_day(Date start, int wanted, const Calendar& calendar, bool later, Date limit,
                                      std::vector<DayStatus>& skipped, int& seen);

}  // namespace parubo
