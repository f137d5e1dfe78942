/*
 * Fills a fixed table of slots with one year's holidays, choosing between a fixed day and a Monday
 * by the year and taking the equinox days from a formula. The slot order matters to
 * WindowCalendar, where a later slot gives its name to a day that an earlier one also holds.
 */
#include "calendar/window_holidays.h"

#include <cmath>

namespace parubo {

// Needs the first of a month. Day e (8 or 15) falls on the same weekday as day 1, so the step runs
// from there to the next Monday, with Sunday as 1 and Monday as 2. A month starting on Wednesday
// has w = 4, and e = 8 gives 8 + 9 - 4 = 13.
int GETSUYOBI(Date first, int e) {
    const int w = weekday_number(first);
    return w > 2 ? e + 9 - w : e + 2 - w;
}

int vernal_equinox_day(int year) {
    const double d = year - 1980;
    // floor rather than integer division, which would round toward zero before 1980: for 1979, -1
    // / 4 must give -1, not 0.
    const double q = std::floor(d / 4);
    return static_cast<int>(std::floor(0.242194 * d + 20.8431 - q));
}

int autumnal_equinox_day(int year) {
    const double d = year - 1980;
    const double q = std::floor(d / 4);
    // For 2019, d = 39 and q = 9: 9.4456 + 23.2488 - 9 = 23.69, so 23 September.
    return static_cast<int>(std::floor(0.242194 * d + 23.2488 - q));
}

WindowHolidayTable window_holidays(int y) {
    using namespace std::chrono;
    const year this_year{y};
    WindowHolidayTable table;
    auto put = [&](int slot, Date date, std::string_view name) {
        // A date that does not exist leaves its slot empty instead of storing an invalid day.
        if (date.ok()) table[static_cast<std::size_t>(slot)] = HolidayRecord{date, name, HolidayKind::statutory};
    };
    // The n-th Monday of a month, as a date.
    auto monday = [&](month mo, unsigned n) { return Date{sys_days{this_year / mo / Monday[n]}}; };
    // A day of the month from the equinox formula, which far from 1980
    // leaves the month; such a day is no day at all.
    auto equinox = [&](month mo, int day_of_month) {
        // Date{} has month 0 and day 0, so put skips it. The lower bound is tested before the
        // cast, which would turn a negative day into a huge one.
        return day_of_month >= 1 ? this_year / mo / day{static_cast<unsigned>(day_of_month)} : Date{};
    };

    put(1, y >= 2000 ? monday(January, 2) : this_year / January / 15, "成人の日");
    put(2, y >= 2000 ? monday(October, 2) : this_year / October / 10, "体育の日");
    put(3, y >= 2003 ? monday(July, 3) : this_year / July / 20, "海の日");
    put(4, y >= 2003 ? monday(September, 3) : this_year / September / 15, "敬老の日");
    put(5, equinox(March, vernal_equinox_day(y)), "春分の日");
    put(6, equinox(September, autumnal_equinox_day(y)), "秋分の日");
    put(7, this_year / January / 1, "元旦");
    put(8, this_year / February / 11, "建国記念日");
    put(9, this_year / April / 29, "昭和の日");
    put(10, this_year / May / 3, "憲法記念日");
    put(11, this_year / May / 4, "みどりの日");
    put(12, this_year / May / 5, "子供の日");
    put(13, this_year / November / 3, "文化の日");
    put(14, this_year / November / 23, "勤労感謝の日");
    put(15, this_year / February / 23, "天皇誕生日");
    // Lets a walk that runs past 31 December still meet the New Year holiday.
    put(16, (this_year + years{1}) / January / 1, "元旦");
    if (y >= 2016) put(17, this_year / August / 11, "山の日");
    return table;
}

}  // namespace parubo
