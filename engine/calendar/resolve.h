#pragma once
// From a due date to its payment business day: the one walk every
// calendar, roll direction and front end goes through.
#include <optional>
#include <vector>

#include "calendar/calendar.h"
#include "calendar/day_walk.h"

namespace parubo {

enum class Roll {
    next,      // the first business day from the due date on
    previous,  // the last business day up to the due date
    // The next business day unless it lies in a later month than the due
    // date, then the previous one (and the reverse), as banks and bond
    // markets define them. A month with no business day at all falls back
    // to the plain roll's answer.
    modified_following,
    modified_preceding,
};

struct Resolution {
    std::optional<Date> payday;  // none when no business day lies before the date range's end (or start)
    // The days passed over, in the order the walk met them: from the due date
    // on, later and later (next) or earlier and earlier (previous). A
    // modified roll that turned back lists the days of its walk back only:
    // those between the due date and the payday.
    std::vector<DayStatus> skipped;
};

Resolution resolve(Date due, const Calendar& calendar, Roll roll);
// The same into `out`, whose storage is reused from call to call.
void resolve(Date due, const Calendar& calendar, Roll roll, Resolution& out);

}  // namespace parubo
