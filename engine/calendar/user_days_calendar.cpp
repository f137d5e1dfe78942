/*
 * Lets the base calendar fill the whole span, then goes over it once more and changes in place the
 * days for which the user has an entry.
 */
#include "calendar/user_days_calendar.h"

namespace parubo {

void UserDaysCalendar::classify(Date first, std::span<DayStatus> days) const {
    base_.classify(first, days);
    for (DayStatus& day : days) {
        const std::optional<UserDay> user = user_days_.on(day.date);
        if (!user) continue;
        if (user->kind == UserDay::Kind::open) {
            const Date date = day.date;
            // Clears kind, names and weekend flags together, so no trace of the closed day
            // remains; only the date is kept.
            day = DayStatus{};
            day.date = date;
            continue;
        }
        const bool only_weekend =
            day.kind == DayKind::business || day.kind == DayKind::saturday || day.kind == DayKind::sunday;
        if (!only_weekend) continue;
        // The weekend flags stay set, so reason_text still writes 土曜日／ or 日曜日／ before the user's
        // name.
        day.kind = DayKind::closed;
        day.name = user->name;
    }
}

}  // namespace parubo
