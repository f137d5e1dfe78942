#include "calendar/window_calendar.h"

#include <algorithm>
#include <array>

namespace parubo {

namespace {

using namespace std::chrono;

// The day after `d`, in calendar terms: the next day of the month, or the
// first of the next month; cheaper than a round trip through a day count.
Date next_day(Date d) {
    if (d.day() < year_month_day_last{d.year(), month_day_last{d.month()}}.day()) return Date{d.year(), d.month(), d.day() + days{1}};
    const year_month next_month = year_month{d.year(), d.month()} + months{1};
    return Date{next_month.year(), next_month.month(), day{1}};
}

bool is_new_year_day(Date d) { return d.month() == January && d.day() <= day{3}; }

// A closed Sunday that is a holiday and nothing stronger: the day whose
// substitute the window looks for.
bool is_sunday_holiday(const DayStatus& s) { return s.kind == DayKind::holiday && s.sunday; }

}  // namespace

WindowCalendar::WindowCalendar(const WindowHolidayTable& holidays, const ClosedDayClasses& closed)
    : holidays_(holidays), closed_(closed) {}

void WindowCalendar::classify(Date first, std::span<DayStatus> days) const {
    for (std::size_t done = 0; done < days.size(); done += kPieceDays) {
        const std::size_t count = std::min(kPieceDays, days.size() - done);
        classify_piece(add_days(first, static_cast<int>(done)), days.subspan(done, count));
    }
}

void WindowCalendar::classify_piece(Date first, std::span<DayStatus> out) const {
    std::array<DayStatus, kLookBackDays + kPieceDays> span_days;
    const std::span<DayStatus> span(span_days.data(), kLookBackDays + out.size());
    const Date span_first = add_days(first, -kLookBackDays);

    // Weekends and 1 to 3 January.
    Date date = span_first;
    weekday w{sys_days{span_first}};
    for (DayStatus& s : span) {
        s = DayStatus{};
        s.date = date;
        s.saturday = closed_.saturdays && w == Saturday;
        s.sunday = closed_.sundays && w == Sunday;
        if (closed_.new_year && is_new_year_day(date)) s.kind = DayKind::new_year;
        date = next_day(date);
        ++w;
    }

    // The table's holidays, in slot order, so that a later slot still gives
    // its name to a day an earlier one holds too.
    if (closed_.holidays) {
        for (const auto& holiday : holidays_) {
            if (!holiday) continue;
            const auto offset = (sys_days{holiday->date} - sys_days{span_first}).count();
            if (offset < 0 || offset >= static_cast<long>(span.size())) continue;
            DayStatus& s = span[static_cast<std::size_t>(offset)];
            s.name = holiday->name;
            if (s.kind != DayKind::new_year) s.kind = DayKind::holiday;
        }
    }
    for (DayStatus& s : span) {
        if (s.kind == DayKind::business && s.saturday) s.kind = DayKind::saturday;
        if (s.kind == DayKind::business && s.sunday) s.kind = DayKind::sunday;
    }

    // Substitute holidays: each Sunday holiday, in order, takes the first
    // business day from itself on.
    for (std::size_t i = 0; i < span.size(); ++i) {
        if (!is_sunday_holiday(span[i])) continue;
        const auto substitute = std::find_if(span.begin() + static_cast<std::ptrdiff_t>(i), span.end(),
                                             [](const DayStatus& s) { return !s.is_closed(); });
        if (substitute == span.end()) continue;
        substitute->kind = DayKind::substitute;
        substitute->replaces = span[i].name;
    }
    std::copy(span.begin() + kLookBackDays, span.end(), out.begin());
}

}  // namespace parubo
