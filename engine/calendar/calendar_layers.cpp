#include "calendar/calendar_layers.h"

namespace parubo {

namespace {

bool is_holiday_kind(DayKind kind) {
    return kind == DayKind::holiday || kind == DayKind::substitute || kind == DayKind::citizens;
}

// What a day is once its holiday is taken away: a closed weekend day, or a
// business day.
void drop_holiday(DayStatus& s) {
    s.name = {};
    s.replaces = {};
    s.kind = s.saturday ? DayKind::saturday : s.sunday ? DayKind::sunday : DayKind::business;
}

}  // namespace

ClosedDaysCalendar::ClosedDaysCalendar(const Calendar& below, ClosedDays days)
    : below_(below), days_(std::move(days)), index_(days_) {}

void ClosedDaysCalendar::classify(Date first, std::span<DayStatus> days) const {
    below_.classify(first, days);
    if (index_.empty()) return;
    for (DayStatus& s : days) {
        const auto user = index_.on(s.date);
        if (!user) continue;
        if (user->kind == UserDay::Kind::open) {
            const Date date = s.date;
            s = DayStatus{};
            s.date = date;
            continue;
        }
        // The user's name takes the place of the calendar's own name for the
        // day, and the weekday part stays as the calendar shows it: a closed
        // Saturday reads 土曜日／創立記念日, but over the bank's 正月休日 or
        // 年末休業日, which name no weekday, the name stands alone, so 1 and
        // 3 January read alike whatever their weekdays.
        if (s.kind == DayKind::new_year || s.kind == DayKind::year_end) s.saturday = s.sunday = false;
        s.kind = DayKind::closed;
        s.name = user->name;
        s.replaces = {};
    }
}

OfficialListCalendar::OfficialListCalendar(const Calendar& below, OfficialHolidayList list, bool holidays_closed)
    : below_(below), list_(std::move(list)), holidays_closed_(holidays_closed) {}

void OfficialListCalendar::classify(Date first, std::span<DayStatus> days) const {
    below_.classify(first, days);
    for (DayStatus& s : days) {
        if (!list_.covers(s.date)) continue;
        const OfficialHoliday* official = holidays_closed_ ? list_.on(s.date) : nullptr;
        if (is_holiday_kind(s.kind)) {
            if (!official) drop_holiday(s);
            continue;
        }
        if (!official) continue;
        // 1 to 3 January and 31 December are stronger than a holiday: the
        // name is still the day's, as the built-in calendar keeps it.
        if (s.kind == DayKind::new_year || s.kind == DayKind::year_end) {
            if (s.name.empty() && s.replaces.empty()) s.name = official->name;
            continue;
        }
        s.kind = DayKind::holiday;
        s.name = official->name;
    }
}

}  // namespace parubo
