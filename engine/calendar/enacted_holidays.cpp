#include "calendar/enacted_holidays.h"

#include <algorithm>
#include <bitset>

#include "calendar/equinox.h"

namespace parubo {
namespace {

using namespace std::chrono;

// Substitute holidays began with the amendment of 1973-04-12: a national
// holiday on a Sunday made the next day a holiday. From 2007 the substitute
// is the first following day that is not a national holiday.
constexpr year_month_day kSubstituteStart{year{1973}, April, day{12}};
constexpr int kFirstFreeDayRuleYear = 2007;
// Citizens' holidays began with the amendment of 1985-12-27.
constexpr year_month_day kCitizensStart{year{1985}, December, day{27}};

constexpr int kForever = 9999;

enum class DayRule : std::uint8_t { fixed, second_monday, third_monday, vernal_equinox, autumnal_equinox };

// One national holiday rule and the years it held. Dates before the law took
// effect (1948-07-20) are dropped when a year is built.
struct Rule {
    int first_year;
    int last_year;
    unsigned month;
    DayRule rule;
    unsigned day;  // for DayRule::fixed
    std::string_view name;
};

constexpr Rule kRules[] = {
    {1948, kForever, 1, DayRule::fixed, 1, "元日"},
    {1948, 1999, 1, DayRule::fixed, 15, "成人の日"},
    {2000, kForever, 1, DayRule::second_monday, 0, "成人の日"},
    {1967, kForever, 2, DayRule::fixed, 11, "建国記念の日"},
    {2020, kForever, 2, DayRule::fixed, 23, "天皇誕生日"},
    {1948, kForever, 3, DayRule::vernal_equinox, 0, "春分の日"},
    {1948, 1988, 4, DayRule::fixed, 29, "天皇誕生日"},
    {1989, 2006, 4, DayRule::fixed, 29, "みどりの日"},
    {2007, kForever, 4, DayRule::fixed, 29, "昭和の日"},
    {1948, kForever, 5, DayRule::fixed, 3, "憲法記念日"},
    {2007, kForever, 5, DayRule::fixed, 4, "みどりの日"},
    {1948, kForever, 5, DayRule::fixed, 5, "こどもの日"},
    // 海の日, 山の日 and スポーツの日 of 2020 and 2021 were moved by special
    // laws for the Olympic Games; see kOneOffDays.
    {1996, 2002, 7, DayRule::fixed, 20, "海の日"},
    {2003, 2019, 7, DayRule::third_monday, 0, "海の日"},
    {2022, kForever, 7, DayRule::third_monday, 0, "海の日"},
    {2016, 2019, 8, DayRule::fixed, 11, "山の日"},
    {2022, kForever, 8, DayRule::fixed, 11, "山の日"},
    {1966, 2002, 9, DayRule::fixed, 15, "敬老の日"},
    {2003, kForever, 9, DayRule::third_monday, 0, "敬老の日"},
    {1948, kForever, 9, DayRule::autumnal_equinox, 0, "秋分の日"},
    {1966, 1999, 10, DayRule::fixed, 10, "体育の日"},
    {2000, 2019, 10, DayRule::second_monday, 0, "体育の日"},
    {2022, kForever, 10, DayRule::second_monday, 0, "スポーツの日"},
    {1948, kForever, 11, DayRule::fixed, 3, "文化の日"},
    {1948, kForever, 11, DayRule::fixed, 23, "勤労感謝の日"},
    // 2019 has no 天皇誕生日: the Emperor's birthday moved from 12/23 to 2/23.
    {1989, 2018, 12, DayRule::fixed, 23, "天皇誕生日"},
};

struct OneOffDay {
    year_month_day date;
    std::string_view name;
};

// Days made national holidays by special laws, with their short names.
constexpr OneOffDay kOneOffDays[] = {
    {year{1959} / April / 10, "皇太子明仁親王の結婚の儀"},
    {year{1989} / February / 24, "昭和天皇の大喪の礼"},
    {year{1990} / November / 12, "即位礼正殿の儀"},
    {year{1993} / June / 9, "皇太子徳仁親王の結婚の儀"},
    {year{2019} / May / 1, "天皇の即位の日"},
    {year{2019} / October / 22, "即位礼正殿の儀"},
    {year{2020} / July / 23, "海の日"},
    {year{2020} / July / 24, "スポーツの日"},
    {year{2020} / August / 10, "山の日"},
    {year{2021} / July / 22, "海の日"},
    {year{2021} / July / 23, "スポーツの日"},
    {year{2021} / August / 8, "山の日"},
};

constexpr std::string_view kCitizensHolidayName = "国民の休日";

// The equinox approximation in millionths of a day, kept in integers so that
// no rounding of a double can move a day: the day of the month is
//   floor(C + 0.242194 * (y - 1980) - leap_days)
// with leap_days = trunc((y - 1983) / 4) for 1900-1979 and
// floor((y - 1980) / 4) from 1980. The constants C are those published for
// 1900-1979, 1980-2099 and 2100-2150. No constants are published beyond 2150:
// later years keep the last ones and add a day for each century year from
// 2200 on that is not a leap year, as the 2100 constant does for 2100.
unsigned equinox_day_of_month(int y, long long c1900, long long c1980, long long c2100) {
    const long long drift = 242194LL * (y - 1980);
    long long micro_days;
    if (y < 1980) {
        micro_days = c1900 + drift - 1'000'000LL * ((y - 1983) / 4);  // C++ division truncates toward zero
    } else if (y < 2100) {
        micro_days = c1980 + drift - 1'000'000LL * ((y - 1980) / 4);
    } else {
        const long long skipped_after_2100 = (y / 100 - 21) - (y / 400 - 5);  // 2200, 2300, 2500, ...
        micro_days = c2100 + drift - 1'000'000LL * ((y - 1980) / 4 - skipped_after_2100);
    }
    return static_cast<unsigned>(micro_days / 1'000'000LL);  // positive, so this is the floor
}

year_month_day nth_monday(int y, unsigned month_number, unsigned n) {
    return year_month_day{sys_days{year{y} / month{month_number} / Monday[n]}};
}

year_month_day date_of(const Rule& r, int y) {
    switch (r.rule) {
        case DayRule::fixed: return year{y} / month{r.month} / day{r.day};
        case DayRule::second_monday: return nth_monday(y, r.month, 2);
        case DayRule::third_monday: return nth_monday(y, r.month, 3);
        case DayRule::vernal_equinox: return enacted_vernal_equinox(y);
        case DayRule::autumnal_equinox: return enacted_autumnal_equinox(y);
    }
    return {};
}

// A holiday while a year is being built: a day count, cheap to compare.
struct Marked {
    sys_days day;
    std::string_view name;
    HolidayKind kind;
};

// The holidays of one year as they are found, and which days of the year
// (0 = 1 January) are national holidays.
struct YearInProgress {
    sys_days january_first;
    std::array<Marked, EnactedYear::kCapacity> items{};
    std::size_t size = 0;
    std::bitset<366> national;

    void add(sys_days day, std::string_view name, HolidayKind kind) {
        if (size < items.size()) items[size++] = {day, name, kind};
    }
    bool is_national(sys_days day) const {
        return national.test(static_cast<std::size_t>((day - january_first).count()));
    }
    void sort() {
        std::sort(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(size),
                  [](const Marked& a, const Marked& b) { return a.day < b.day; });
    }
};

// Adds the national holidays (statutory and one-off) of the year, sorted.
void add_national_holidays(YearInProgress& year_days, int y) {
    const sys_days law_start{kHolidayLawStart};
    for (const Rule& r : kRules) {
        if (y < r.first_year || y > r.last_year) continue;
        const sys_days d{date_of(r, y)};
        if (d >= law_start) year_days.add(d, r.name, HolidayKind::statutory);
    }
    for (const OneOffDay& o : kOneOffDays) {
        if (static_cast<int>(o.date.year()) == y) year_days.add(sys_days{o.date}, o.name, HolidayKind::one_off);
    }
    year_days.sort();
    for (std::size_t i = 0; i < year_days.size; ++i) {
        year_days.national.set(static_cast<std::size_t>((year_days.items[i].day - year_days.january_first).count()));
    }
}

}  // namespace

year_month_day approximate_vernal_equinox(int y) {
    return year{y} / March / day{equinox_day_of_month(y, 20'835'700, 20'843'100, 21'851'000)};
}

year_month_day approximate_autumnal_equinox(int y) {
    return year{y} / September / day{equinox_day_of_month(y, 23'258'800, 23'248'800, 24'248'800)};
}

year_month_day enacted_vernal_equinox(int y) {
    if (y >= kFirstAstronomicalEquinoxYear) {
        if (const auto japan = equinox_in_japan(y, Equinox::march)) return japan->day;
    }
    return approximate_vernal_equinox(y);
}

year_month_day enacted_autumnal_equinox(int y) {
    if (y >= kFirstAstronomicalEquinoxYear) {
        if (const auto japan = equinox_in_japan(y, Equinox::september)) return japan->day;
    }
    return approximate_autumnal_equinox(y);
}

EnactedYear enacted_holidays(int y) {
    if (y < static_cast<int>(kHolidayLawStart.year())) return {};
    YearInProgress year_days;
    year_days.january_first = sys_days{year{y} / January / 1};
    add_national_holidays(year_days, y);
    const std::size_t national_count = year_days.size;

    // No national holiday falls after 23 December, so the days added below
    // stay in the year of the holidays that make them.
    std::bitset<366> substitute;
    for (std::size_t i = 0; i < national_count; ++i) {
        const Marked h = year_days.items[i];
        if (weekday{h.day} != Sunday || h.day < sys_days{kSubstituteStart}) continue;
        sys_days s = h.day + days{1};
        if (y >= kFirstFreeDayRuleYear) {
            while (year_days.is_national(s)) s += days{1};
        } else if (year_days.is_national(s)) {
            continue;
        }
        year_days.add(s, h.name, HolidayKind::substitute);
        substitute.set(static_cast<std::size_t>((s - year_days.january_first).count()));
    }

    for (std::size_t i = 0; i + 1 < national_count; ++i) {
        const sys_days between = year_days.items[i].day + days{1};
        if (year_days.items[i + 1].day != between + days{1}) continue;
        if (between < sys_days{kCitizensStart} || weekday{between} == Sunday) continue;
        if (year_days.is_national(between)) continue;
        if (substitute.test(static_cast<std::size_t>((between - year_days.january_first).count()))) continue;
        year_days.add(between, kCitizensHolidayName, HolidayKind::citizens);
    }

    year_days.sort();
    EnactedYear out;
    for (std::size_t i = 0; i < year_days.size; ++i) {
        const Marked& h = year_days.items[i];
        out.push_back({year_month_day{h.day}, h.name, h.kind});
    }
    return out;
}

}  // namespace parubo
