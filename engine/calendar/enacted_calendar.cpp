#include "calendar/enacted_calendar.h"

namespace parubo {
namespace {

using namespace std::chrono;

void write_reason(std::string& out, const DayRecord& r, bool year_end) {
    out.clear();
    if (r.new_year != 0) {
        out += kNewYearDayText;
    } else if (year_end) {
        out += kYearEndText;
    } else if (r.substitute != 0) {
        out += "日曜日＋";
        out += r.substitute_for;
        out += "の振替休日";
    } else if (r.holiday != 0) {
        if (r.saturday != 0) out += "土曜日／";
        if (r.sunday != 0) out += "日曜日／";
        out += r.holiday_name;
    } else if (r.saturday != 0) {
        out += "土曜日";
    } else if (r.sunday != 0) {
        out += "日曜日";
    }
}

}  // namespace

EnactedCalendar::EnactedCalendar(bool year_end_closed) : year_end_closed_(year_end_closed) {}

const EnactedYear& EnactedCalendar::year_of(int y) const {
    for (const CachedYear& c : cached_) {
        if (c.year == y) return c.holidays;
    }
    CachedYear& slot = cached_[next_slot_];
    next_slot_ = 1 - next_slot_;
    slot.year = y;
    slot.holidays = enacted_holidays(y);
    return slot.holidays;
}

void EnactedCalendar::classify(Date first, std::span<DayRecord> days, const ClosedDayClasses& closed) const {
    sys_days day{first};
    // The holidays of the year at hand, walked alongside the days: both are
    // in date order.
    int current_year = 0;
    const EnactedHoliday* next_holiday = nullptr;
    const EnactedHoliday* holidays_end = nullptr;
    for (DayRecord& r : days) {
        // Field by field, so that the reason keeps its storage.
        r.saturday = r.sunday = r.new_year = r.holiday = r.substitute = r.total = 0;
        r.holiday_name = r.substitute_for = {};
        r.date = Date{day};
        const weekday w{day};
        r.weekday = weekday_name(w);

        const int y = static_cast<int>(r.date.year());
        if (y != current_year) {
            const EnactedYear& holidays = year_of(y);
            current_year = y;
            next_holiday = holidays.begin();
            holidays_end = holidays.end();
        }
        while (next_holiday != holidays_end && next_holiday->date < r.date) ++next_holiday;
        const EnactedHoliday* holiday =
            next_holiday != holidays_end && next_holiday->date == r.date ? next_holiday : nullptr;

        if (closed.saturdays && w == Saturday) r.saturday = kSaturdayWeight;
        if (closed.sundays && w == Sunday) r.sunday = kSundayWeight;
        if (closed.new_year && r.date.month() == January && r.date.day() <= std::chrono::day{3}) {
            r.new_year = kNewYearWeight;
            r.holiday_name = kNewYearDayText;
        }
        if (closed.holidays && holiday) {
            if (holiday->kind == HolidayKind::substitute) {
                r.substitute = kSubstituteWeight;
                r.substitute_for = holiday->name;
            } else {
                r.holiday = kHolidayWeight;
                r.holiday_name = holiday->name;
            }
        }
        const bool closed_year_end =
            year_end_closed_ && r.date.month() == December && r.date.day() == std::chrono::day{31};
        if (closed_year_end && r.holiday_name.empty()) r.holiday_name = kYearEndText;
        r.total =
            r.saturday + r.sunday + r.new_year + r.holiday + r.substitute + (closed_year_end ? kYearEndWeight : 0);
        write_reason(r.reason, r, closed_year_end);
        day += std::chrono::days{1};
    }
}

}  // namespace parubo
