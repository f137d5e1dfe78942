#include "calendar/holiday_listing.h"

#include <algorithm>
#include <array>

#include "calendar/enacted_holidays.h"
#include "calendar/result_texts.h"
#include "calendar/window_holidays.h"

namespace parubo {

namespace {

using namespace std::chrono;

void sort_by_date(std::vector<HolidayRecord>& days) {
    std::sort(days.begin(), days.end(), [](const HolidayRecord& a, const HolidayRecord& b) { return a.date < b.date; });
}

auto on_date(Date d) {
    return [d](const HolidayRecord& h) { return h.date == d; };
}

}  // namespace

std::vector<HolidayRecord> window_holiday_list(int y) {
    std::vector<HolidayRecord> days;
    const WindowHolidayTable table = window_holidays(y);
    for (int slot = kFirstWindowSlot; slot <= kLastWindowSlot; ++slot) {
        const auto& holiday = table[static_cast<std::size_t>(slot)];
        if (slot == kNextNewYearSlot || !holiday) continue;
        const auto same = std::find_if(days.begin(), days.end(), on_date(holiday->date));
        if (same != days.end()) {
            same->name = holiday->name;
        } else {
            days.push_back(*holiday);
        }
    }
    sort_by_date(days);
    return days;
}

std::vector<HolidayRecord> enacted_holiday_list(int y, bool bank_days) {
    const EnactedYear holidays = enacted_holidays(y);
    std::vector<HolidayRecord> days(holidays.begin(), holidays.end());
    if (bank_days) {
        const std::array<HolidayRecord, 4> closing = {{
            {year{y} / January / 1, kNewYearText, HolidayKind::new_year},
            {year{y} / January / 2, kNewYearText, HolidayKind::new_year},
            {year{y} / January / 3, kNewYearText, HolidayKind::new_year},
            {year{y} / December / 31, kYearEndText, HolidayKind::year_end},
        }};
        for (const HolidayRecord& c : closing) {
            if (std::none_of(days.begin(), days.end(), on_date(c.date))) days.push_back(c);
        }
    }
    sort_by_date(days);
    return days;
}

}  // namespace parubo
