/*
 * Checks, shifts and spells out calendar dates. make_date admits only what is_valid_date accepts,
 * and the other functions take a valid date as given. Arithmetic on months stays in year and month
 * fields, while steps by days and weekdays go through sys_days, a plain count of days. The texts
 * are built from the same padded numbers, and format_date falls back to canonical_text. The tables
 * are constant, so calls may come in any order.
 */
#include "dates/calendar_date.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace parubo {

using namespace std::chrono;

namespace {

// Eras change on a day, not at New Year: 1989-01-07 is 昭和64年 (1989 - 1925) and the next day is
// 平成01年 (1989 - 1988).
struct EraStart {
    Date first_day;
    std::string_view name;
    int year_offset;  // era year = Western year - offset
};

// Newest first, so the first era whose first day is not after the date wins.
constexpr std::array<EraStart, 5> kEras{{
    {Date{year{2019}, month{5}, day{1}}, "令和", 2018},
    {Date{year{1989}, month{1}, day{8}}, "平成", 1988},
    {Date{year{1926}, month{12}, day{25}}, "昭和", 1925},
    {Date{year{1912}, month{7}, day{30}}, "大正", 1911},
    {Date{year{1873}, month{1}, day{1}}, "明治", 1867},
}};

// Indexed by weekday::c_encoding(), where Sunday is 0, so the order must stay.
constexpr std::array<std::string_view, 7> kWeekdayNames{"日曜日", "月曜日", "火曜日", "水曜日",
                                                        "木曜日", "金曜日", "土曜日"};

int year_of(Date d) { return static_cast<int>(d.year()); }
int month_of(Date d) { return static_cast<int>(static_cast<unsigned>(d.month())); }
int day_of(Date d) { return static_cast<int>(static_cast<unsigned>(d.day())); }

// Appends n (0 or more) zero-padded to `width` digits, more when larger.
void append_number(std::string& out, int n, std::size_t width) {
    // Ten digits are the most a non-negative 32-bit int needs, so to_chars has room and `error`
    // goes unread.
    char digits[12];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, n < 0 ? 0 : n);
    const auto length = static_cast<std::size_t>(end - digits);
    // The test also keeps the unsigned subtraction from wrapping when the number is longer than
    // `width`.
    if (length < width) out.append(width - length, '0');
    out.append(digits, length);
}

// "mm月dd日", the end of both kanji patterns.
void append_month_day_kanji(std::string& out, Date d) {
    append_number(out, month_of(d), 2);
    out += "月";
    append_number(out, day_of(d), 2);
    out += "日";
}

// Room for the longest text, era name, year, month and day, so that a date
// text is allocated once.
constexpr std::size_t kLongestDateText = 32;

}  // namespace

bool is_valid_date(int y, int m, int d) {
    // The bounds come before the casts, which would turn a negative month or day into a huge
    // unsigned value. ok() then rejects days the month lacks, such as 2023-02-29.
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > 31) return false;
    return Date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

std::optional<Date> make_date(int y, int m, int d) {
    if (!is_valid_date(y, m, d)) return std::nullopt;
    return Date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}

std::string canonical_text(Date d) {
    std::string out;
    out.reserve(kLongestDateText);
    append_number(out, year_of(d), 4);
    out += '/';
    append_number(out, month_of(d), 2);
    out += '/';
    append_number(out, day_of(d), 2);
    return out;
}

Date add_days(Date d, int days) { return Date{sys_days{d} + std::chrono::days{days}}; }

std::optional<Date> add_months(Date d, int months) {
    const year_month target = year_month{d.year(), d.month()} + std::chrono::months{months};
    const int y = static_cast<int>(target.year());
    if (y < kFirstYear || y > kLastYear) return std::nullopt;
    // Clamping loses the original day: 2024-01-31 plus one month is 2024-02-29, and one month back
    // from there is 2024-01-29.
    const auto last = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
    return Date{target.year(), target.month(), std::min(d.day(), last)};
}

Date first_of_month(Date d) { return Date{d.year(), d.month(), day{1}}; }

Date last_of_month(Date d) { return Date{year_month_day_last{d.year(), month_day_last{d.month()}}}; }

bool is_month_end(Date d) { return d == last_of_month(d); }

// c_encoding() counts Sunday as 0, so adding 1 gives 1 to 7.
int weekday_number(Date d) { return static_cast<int>(weekday{sys_days{d}}.c_encoding()) + 1; }

std::string_view weekday_name(Date d) { return weekday_name(weekday{sys_days{d}}); }

// `w` must be ok(), as the index is not checked. The view points at a literal and never expires.
std::string_view weekday_name(std::chrono::weekday w) { return kWeekdayNames[w.c_encoding()]; }

std::string format_date(Date d, DisplayPattern pattern) {
    std::string out;
    switch (pattern) {
        case DisplayPattern::None:
        case DisplayPattern::Slashed: return canonical_text(d);
        case DisplayPattern::Kanji:
            out.reserve(kLongestDateText);
            append_number(out, year_of(d), 4);
            out += "年";
            append_month_day_kanji(out, d);
            return out;
        case DisplayPattern::Era:
            for (const EraStart& era : kEras) {
                // For 2019-04-30, 令和 is passed over and 平成 matches, giving year 2019 - 1988 = 31.
                if (d >= era.first_day) {
                    out.reserve(kLongestDateText);
                    out += era.name;
                    append_number(out, year_of(d) - era.year_offset, 2);
                    out += "年";
                    append_month_day_kanji(out, d);
                    return out;
                }
            }
            return canonical_text(d);  // before the range: cannot happen for valid dates
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return canonical_text(d);
}

std::string reiwa_text(Date d) {
    std::string out;
    out.reserve(kLongestDateText);
    out += "令和";
    // No era lookup here: 2019-05-01 gives 01, and append_number would write an earlier year as
    // 00.
    append_number(out, year_of(d) - 2018, 2);
    out += "年";
    append_month_day_kanji(out, d);
    return out;
}

}  // namespace parubo
