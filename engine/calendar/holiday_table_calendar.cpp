#include "calendar/holiday_table_calendar.h"

#include <chrono>
#include <string>

namespace parubo {

namespace {

constexpr int kSundayHolidayTotal = kSundayWeight + kHolidayWeight;
constexpr std::string_view kNewYearText = "正月休日";

// The holiday slots a calendar consults.
constexpr int kFirstHolidaySlot = 1;
constexpr int kLastHolidaySlot = 17;

// The day after `d`, in calendar terms: the next day of the month, or the
// first of the next month. Converting each day of the span to and from a day
// count (sys_days) instead cost about 1,250 more instructions a resolution
// of 29 days.
Date next_day(Date d) {
    using namespace std::chrono;
    if (d.day() < year_month_day_last{d.year(), month_day_last{d.month()}}.day())
        return Date{d.year(), d.month(), d.day() + days{1}};
    const year_month next_month = year_month{d.year(), d.month()} + months{1};
    return Date{next_month.year(), next_month.month(), day{1}};
}

// Dates, weekdays and the classes a day closes by itself (Saturdays,
// Sundays, 1 to 3 January); every other field emptied.
void classify_days_of_week(Date first, std::span<DayRecord> days, const ClosedDayClasses& closed) {
    Date date = first;
    std::chrono::weekday weekday{std::chrono::sys_days{first}};
    for (DayRecord& r : days) {
        r.date = date;
        r.weekday = weekday_name(weekday);
        r.saturday = closed.saturdays && weekday == std::chrono::Saturday ? kSaturdayWeight : 0;
        r.sunday = closed.sundays && weekday == std::chrono::Sunday ? kSundayWeight : 0;
        r.new_year = 0;
        r.holiday_name = {};
        if (closed.new_year && date.month() == std::chrono::January && date.day() <= std::chrono::day{3}) {
            r.new_year = kNewYearWeight;
            r.holiday_name = kNewYearText;
        }
        r.holiday = 0;
        r.substitute = 0;
        r.substitute_for = {};
        r.total = r.saturday + r.sunday + r.new_year;
        date = next_day(date);
        ++weekday;
    }
}

// The table's holidays within the span, in slot order, so that a later slot
// still overwrites the name of an earlier one on the same day. Each holiday
// goes straight to its day instead of every day searching the table.
void mark_holidays(const HolidayDates& dates, const HolidayNames& names, Date first, std::span<DayRecord> days) {
    const Date last = days.back().date;
    for (int slot = kFirstHolidaySlot; slot <= kLastHolidaySlot; ++slot) {
        const auto& date = dates[slot];
        // An empty slot matches no day, and neither does a date that is no
        // day of the calendar: far from 1980 the equinox formula leaves the
        // month (in 9998 the vernal day is -42).
        if (!date || !date->ok() || *date < first || *date > last) continue;
        DayRecord& r =
            days[static_cast<std::size_t>((std::chrono::sys_days{*date} - std::chrono::sys_days{first}).count())];
        r.holiday = kHolidayWeight;
        r.holiday_name = names[slot].value_or(std::string_view{});
        r.total = r.saturday + r.sunday + r.new_year + r.holiday;
    }
}

// The reason of a day, written into `out` so that its storage is reused.
void write_reason(std::string& out, const DayRecord& r) {
    out.clear();
    if (r.new_year != 0) {
        out += kNewYearText;
        return;
    }
    switch (r.total) {
        case kSaturdayWeight: out += "土曜日"; break;
        case kSundayWeight: out += "日曜日"; break;
        case kHolidayWeight: out += r.holiday_name; break;
        case kSaturdayWeight + kHolidayWeight:
            out += "土曜日／";
            out += r.holiday_name;
            break;
        case kSundayHolidayTotal:
            out += "日曜日／";
            out += r.holiday_name;
            break;
        case kSubstituteWeight:
            out += "日曜日＋";
            out += r.substitute_for;
            out += "の振替休日";
            break;
        default: break;
    }
}

}  // namespace

HolidayTableCalendar::HolidayTableCalendar(const std::optional<HolidayDates>& dates,
                                           const std::optional<HolidayNames>& names)
    : dates_(dates ? &*dates : nullptr), names_(names ? &*names : nullptr) {}

void HolidayTableCalendar::classify(Date first, std::span<DayRecord> days, const ClosedDayClasses& closed) const {
    if (days.empty()) return;
    classify_days_of_week(first, days, closed);
    if (closed.holidays && dates_ && names_) mark_holidays(*dates_, *names_, first, days);

    // Substitute holidays: each Sunday holiday, in order, takes the first
    // business day from itself on.
    for (std::size_t i = 0; i < days.size(); ++i) {
        if (days[i].total != kSundayHolidayTotal) continue;
        for (std::size_t j = i; j < days.size(); ++j) {
            if (days[j].total == 0) {
                days[j].substitute = kSubstituteWeight;
                days[j].total = kSubstituteWeight;
                days[j].substitute_for = days[i].holiday_name;
                break;
            }
        }
    }

    for (DayRecord& r : days) write_reason(r.reason, r);
}

}  // namespace parubo
