#include "calendar/government_calendar.h"

namespace parubo {

GovernmentCalendar::GovernmentCalendar(const ClosedDayClasses& closed, bool year_end_closed)
    : enacted_(closed, year_end_closed), year_end_closed_(year_end_closed) {}

void GovernmentCalendar::classify(Date first, std::span<DayStatus> days) const {
    using namespace std::chrono;
    enacted_.classify(first, days);
    if (!year_end_closed_) return;
    // 31 December is closed by the enacted calendar already; the 29th and
    // 30th are no holiday under any rule so far, so nothing stronger is lost.
    for (DayStatus& s : days) {
        if (s.date.month() == December && s.date.day() >= day{29}) s.kind = DayKind::year_end;
    }
}

}  // namespace parubo
