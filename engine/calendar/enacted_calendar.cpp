/*
 * Classifies consecutive days against the enacted holidays, the weekend and the days around the
 * year end. The constructor lays the holidays of the table's years out in one flat list, which
 * classify only reads and copies of the calendar share. classify moves a cursor through the
 * holidays as the days advance, then applies its checks in an order that decides which reason
 * wins.
 */
#include "calendar/enacted_calendar.h"

#include <vector>

#include "calendar/enacted_holidays.h"

namespace parubo {

namespace {

using namespace std::chrono;

DayKind kind_of(HolidayKind kind) {
    switch (kind) {
        case HolidayKind::substitute: return DayKind::substitute;
        case HolidayKind::citizens: return DayKind::citizens;
        case HolidayKind::new_year: return DayKind::new_year;
        case HolidayKind::year_end: return DayKind::year_end;
        case HolidayKind::closed: return DayKind::closed;
        // Statutory and one-off holidays share one kind, given by the return after the switch.
        case HolidayKind::statutory:
        case HolidayKind::one_off: break;
    }
    return DayKind::holiday;
}

}  // namespace

// The holidays of the table's years in date order; those of year y are
// holidays[year_start[y - kTableFirstYear]] up to the next year's start.
struct EnactedCalendar::HolidayTable {
    std::vector<HolidayRecord> holidays;
    std::vector<std::size_t> year_start;
};

EnactedCalendar::EnactedCalendar(const ClosedDayClasses& closed, bool year_end_closed)
    : closed_(closed), year_end_closed_(year_end_closed) {
    auto table = std::make_shared<HolidayTable>();
    // One entry a year and a closing one: 252 years need 253.
    table->year_start.reserve(kTableLastYear - kTableFirstYear + 2);
    table->holidays.reserve(static_cast<std::size_t>(kTableLastYear - kTableFirstYear + 1) * 17);
    for (int y = kTableFirstYear; y <= kTableLastYear; ++y) {
        table->year_start.push_back(table->holidays.size());
        const EnactedYear holidays = enacted_holidays(y);
        table->holidays.insert(table->holidays.end(), holidays.begin(), holidays.end());
    }
    // The closing entry marks where the last year ends, so classify can read index + 1 for 2199
    // too.
    table->year_start.push_back(table->holidays.size());
    table_ = std::move(table);
}

void EnactedCalendar::classify(Date first, std::span<DayStatus> days) const {
    sys_days day{first};
    // The holidays of the year at hand, walked alongside the days: both are
    // in date order. A span reaches into a year or two; each is built when
    // the span enters it.
    int current_year = 0;
    // Declared outside the loop because the cursor points into it from one day to the next.
    EnactedYear computed;  // a year outside the table
    const HolidayRecord* next_holiday = nullptr;
    const HolidayRecord* holidays_end = nullptr;
    for (DayStatus& s : days) {
        s = DayStatus{};
        s.date = Date{day};
        const weekday w{day};
        const int y = static_cast<int>(s.date.year());
        if (y != current_year) {
            current_year = y;
            if (y >= kTableFirstYear && y <= kTableLastYear) {
                const auto index = static_cast<std::size_t>(y - kTableFirstYear);
                next_holiday = table_->holidays.data() + table_->year_start[index];
                holidays_end = table_->holidays.data() + table_->year_start[index + 1];
            } else {
                computed = enacted_holidays(y);
                next_holiday = computed.begin();
                holidays_end = computed.end();
            }
        }
        while (next_holiday != holidays_end && next_holiday->date < s.date) ++next_holiday;
        // The cursor now stands at the first holiday not before this day, so one comparison is
        // enough, even when the span starts in mid-year.
        const bool is_holiday = next_holiday != holidays_end && next_holiday->date == s.date;

        // The weekend flags are set whatever kind is chosen below, so a holiday on a closed
        // Saturday keeps both facts.
        s.saturday = closed_.saturdays && w == Saturday;
        s.sunday = closed_.sundays && w == Sunday;
        if (closed_.holidays && is_holiday) {
            s.kind = kind_of(next_holiday->kind);
            (s.kind == DayKind::substitute ? s.replaces : s.name) = next_holiday->name;
        }
        // This and the New-Year check replace only the kind: a holiday name stored above stays, so
        // a named holiday on 1 January becomes new_year and keeps its name.
        if (year_end_closed_ && s.date.month() == December && s.date.day() == std::chrono::day{31}) {
            s.kind = DayKind::year_end;
        }
        if (closed_.new_year && s.date.month() == January && s.date.day() <= std::chrono::day{3}) {
            s.kind = DayKind::new_year;
        }
        // Weekends come last and fill only a kind that is still business: with all classes closed,
        // a Sunday 2 January stays new_year with sunday set.
        if (s.kind == DayKind::business && s.saturday) s.kind = DayKind::saturday;
        if (s.kind == DayKind::business && s.sunday) s.kind = DayKind::sunday;
        day += std::chrono::days{1};
    }
}

}  // namespace parubo
