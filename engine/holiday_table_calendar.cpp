#include "holiday_table_calendar.h"

#include <array>
#include <chrono>

namespace parubo {

namespace {

constexpr int kSundayHolidayTotal = kSundayWeight + kHolidayWeight;
constexpr std::string_view kNewYearText = "正月休日";

// The holiday slots a calendar consults.
constexpr int kFirstHolidaySlot = 1;
constexpr int kLastHolidaySlot = 17;

// A holiday slot whose date falls within the span.
struct NearbyHoliday {
    Date date;
    std::string_view name;
};

struct NearbyHolidays {
    std::array<NearbyHoliday, kLastHolidaySlot> items{};
    int count = 0;
};

// The table's holidays within [first, last], in slot order, so that a later
// slot still overwrites the name of an earlier one on the same day.
NearbyHolidays holidays_between(const HolidayDates* dates, const HolidayNames* names, Date first, Date last) {
    NearbyHolidays nearby;
    if (!dates || !names) return nearby;
    for (int slot = kFirstHolidaySlot; slot <= kLastHolidaySlot; ++slot) {
        const auto& date = (*dates)[slot];
        if (!date || *date < first || *date > last) continue;  // an empty slot matches no day
        nearby.items[nearby.count++] = {*date, (*names)[slot].value_or(std::string_view{})};
    }
    return nearby;
}

void classify_day(const ClosedDayClasses& closed, const NearbyHolidays& holidays, std::chrono::weekday weekday,
                  DayRecord& r) {
    if (closed.saturdays && weekday == std::chrono::Saturday) r.saturday = kSaturdayWeight;
    if (closed.sundays && weekday == std::chrono::Sunday) r.sunday = kSundayWeight;
    if (closed.new_year && r.date.month() == std::chrono::January && r.date.day() <= std::chrono::day{3}) {
        r.new_year = kNewYearWeight;
        r.holiday_name = kNewYearText;
    }
    if (closed.holidays) {
        for (int i = 0; i < holidays.count; ++i) {
            if (holidays.items[i].date == r.date) {
                r.holiday = kHolidayWeight;
                r.holiday_name = holidays.items[i].name;
            }
        }
    }
    r.total = r.saturday + r.sunday + r.new_year + r.holiday;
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
    const Date last = add_days(first, static_cast<int>(days.size()) - 1);
    const NearbyHolidays holidays = holidays_between(dates_, names_, first, last);

    std::chrono::sys_days day{first};
    for (DayRecord& r : days) {
        // Field by field, so that the reason keeps its storage.
        r.saturday = r.sunday = r.new_year = r.holiday = r.substitute = r.total = 0;
        r.holiday_name = {};
        r.substitute_for = {};
        r.date = Date{day};
        const std::chrono::weekday weekday{day};
        r.weekday = weekday_name(weekday);
        classify_day(closed, holidays, weekday, r);
        day += std::chrono::days{1};
    }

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
