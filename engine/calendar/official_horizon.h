#pragma once
// How far the holidays are official. The Cabinet Office publishes each year
// (around February) the national holidays up to the end of the following
// year; days after the last published one are the built-in rules'
// prediction: the law can change, and the equinox days are fixed by an
// announcement each February for the year after.
#include <chrono>

#include "calendar/resolve.h"
#include "dates/calendar_date.h"

namespace parubo {

// The last day of the newest official list, as of December 2026. When the
// next list comes out (February 2027, running to 2028-12-31), check the
// built-in rules against it (tests/engine/data holds the published lists
// the tests compare with) and move this date to its last day.
inline constexpr Date kOfficialHorizon{std::chrono::year{2027}, std::chrono::December, std::chrono::day{31}};

// The last day of the year `last_year`: the horizon an imported list sets.
inline constexpr Date horizon_of_year(int last_year) {
    return Date{std::chrono::year{last_year}, std::chrono::December, std::chrono::day{31}};
}

// Whether a resolution is projected: some day it examined, from the due
// date to the payday both included (or to the last day it passed over when
// it found none), lies after `horizon`.
bool is_projected(Date due, const Resolution& resolution, Date horizon);

}  // namespace parubo
