#include "calendar/government_calendar.h"

namespace parubo {

// 1 to 3 January close as the New-Year days; 31 December is not closed here
// but below, with the two days before it.
GovernmentCalendar::GovernmentCalendar() : enacted_(kAllClassesClosed, false) {}

void GovernmentCalendar::classify(Date first, std::span<DayStatus> days) const {
    enacted_.classify(first, days);
    for (DayStatus& day : days) {
        if (day.date.month() == std::chrono::December && day.date.day() >= std::chrono::day{29})
            day.kind = DayKind::year_end;
    }
}

}  // namespace parubo
