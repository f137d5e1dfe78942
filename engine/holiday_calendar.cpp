/*
 * Works out the Japanese holidays of one year and stores them in the shared Module1 state. HATABI
 * takes the year from TAISHONEN and fills numbered slots with dates and names, using weekday
 * arithmetic for Monday holidays and a formula for the equinoxes. TAISHONEN must therefore be set
 * before HATABI runs.
 */
#include "holiday_calendar.h"

#include <cmath>

namespace parubo {

namespace {

// Weekday (1 = Sunday) of the first day of a month.
int weekday_of_first(int year, int month) {
    using namespace std::chrono;
    const Date first{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}, std::chrono::day{1}};
    return weekday_number(first);
}

// `w` is the weekday of the 1st (1 = Sunday) and `e` the earliest day allowed: 1, 8 or 15 for the
// first, second or third Monday. If the 1st is a Wednesday, w = 4 and e = 8 give 8 + 9 - 4 = 13.
// Other values of `e` fail, as day `e` must share the weekday of the 1st.
int monday_from(int w, int e) { return w > 2 ? e + 9 - w : e + 2 - w; }

}  // namespace

int GETSUYOBI(std::string_view first, int e) {
    const auto date = parse_canonical(first);
    // Callers pass the first day of a month of an accepted year; anything
    // else has no Monday to find.
    if (!date) return 0;
    return monday_from(weekday_number(*date), e);
}

// The equinox drifts 0.242194 days a year and each leap day pulls it back by one. For 2019, d = 39
// and q = 9 give 21.29, so the 21st. floor() rather than integer division keeps years before 1980
// right, where d is negative.
int vernal_equinox_day(int year) {
    const double d = year - 1980;
    const double q = std::floor(d / 4);
    return static_cast<int>(std::floor(0.242194 * d + 20.8431 - q));
}

// Same method with the autumn offset: 2020 gives 9.69 + 23.2488 - 10 = 22.94, so the 22nd.
int autumnal_equinox_day(int year) {
    const double d = year - 1980;
    const double q = std::floor(d / 4);
    return static_cast<int>(std::floor(0.242194 * d + 23.2488 - q));
}

void HATABI(Module1& m) {
    const int y = m.TAISHONEN;
    // emplace() replaces both tables whole, so nothing from a previous year survives in a slot
    // left unfilled.
    HolidayDates& dates = m.SHUKUBI.emplace();
    HolidayNames& names = m.SHUKUMEI.emplace();

    // Every date but slot 16 shares the year; only month and day are filled in.
    const std::string january_first = canonical_text(y, 1, 1);
    // Overwrites characters 5-6 and 8-9 of the canonical text, so it relies on a four-digit year
    // and two-digit month and day; 8 becomes "08".
    auto put = [&](int slot, int month, int day, std::string_view name) {
        std::string& text = dates[slot].emplace(january_first);
        text[5] = static_cast<char>('0' + month / 10);
        text[6] = static_cast<char>('0' + month % 10);
        text[8] = static_cast<char>('0' + day / 10);
        text[9] = static_cast<char>('0' + day % 10);
        names[slot] = name;
    };
    // The second Monday from 2000 on, the 15th before. In 2019 the 1st was a Tuesday, so 8 + 9 - 3
    // = 14.
    put(1, 1, y >= 2000 ? monday_from(weekday_of_first(y, 1), 8) : 15, "成人の日");
    put(2, 10, y >= 2000 ? monday_from(weekday_of_first(y, 10), 8) : 10, "体育の日");
    put(3, 7, y >= 2003 ? monday_from(weekday_of_first(y, 7), 15) : 20, "海の日");
    put(4, 9, y >= 2003 ? monday_from(weekday_of_first(y, 9), 15) : 15, "敬老の日");
    put(5, 3, vernal_equinox_day(y), "春分の日");
    put(6, 9, autumnal_equinox_day(y), "秋分の日");
    put(7, 1, 1, "元旦");
    put(8, 2, 11, "建国記念日");
    put(9, 4, 29, "昭和の日");
    put(10, 5, 3, "憲法記念日");
    put(11, 5, 4, "みどりの日");
    put(12, 5, 5, "子供の日");
    put(13, 11, 3, "文化の日");
    put(14, 11, 23, "勤労感謝の日");
    put(15, 2, 23, "天皇誕生日");
    // Next year's New Year's Day, so that a span running from December into January still finds
    // it.
    dates[16] = canonical_text(y + 1, 1, 1);
    names[16] = "元旦";
    // Before 2016 slot 17 stays empty, so readers must check a slot before using it.
    if (y >= 2016) put(17, 8, 11, "山の日");
}

}  // namespace parubo
