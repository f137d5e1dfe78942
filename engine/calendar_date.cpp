/*
 * Provides the date arithmetic, checks and text forms the calendars share. Numbers from outside
 * become a Date through make_date, which enforces the supported years; the other functions take a
 * valid Date for granted. Text is put together in a small fixed buffer, DateText, and copied into
 * a string at the end.
 */
#include "calendar_date.h"

#include <algorithm>
#include <array>

namespace parubo {

using namespace std::chrono;

namespace {

// The offset makes the era's first calendar year year 1: 2019 - 2018 = 1 for 令和. That year is
// short, since the era starts only on first_day.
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

// Indexed by c_encoding, so Sunday must stay first, at 0.
constexpr std::array<std::string_view, 7> kWeekdayNames{"日曜日", "月曜日", "火曜日", "水曜日",
                                                        "木曜日", "金曜日", "土曜日"};

int year_of(Date d) { return static_cast<int>(d.year()); }
int month_of(Date d) { return static_cast<int>(static_cast<unsigned>(d.month())); }
int day_of(Date d) { return static_cast<int>(static_cast<unsigned>(d.day())); }

// A date text put together in place and turned into a string once, so that
// formatting costs one allocation at most. Dates are formatted on every
// resolution, several times.
class DateText {
public:
    // All pieces added to one text must fit together in data_; check its size when adding a longer
    // form.
    void add(std::string_view piece) {
        piece.copy(data_ + size_, piece.size());
        size_ += piece.size();
    }
    // n (0 or more) zero-padded to `width` digits, more digits when larger.
    void add_number(int n, int width) {
        char digits[12];
        int length = 0;
        unsigned value = n < 0 ? 0u : static_cast<unsigned>(n);
        // Digits come out lowest first and are copied back in reverse: 5 at width 2 is stored as
        // '5', '0' and written as "05". The do loop gives 0 its one digit.
        do {
            digits[length++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        while (length < width) digits[length++] = '0';
        while (length > 0) data_[size_++] = digits[--length];
    }
    void add_month_day_kanji(Date d) {
        add_number(month_of(d), 2);
        add("月");
        add_number(day_of(d), 2);
        add("日");
    }
    std::string str() const { return std::string(data_, size_); }

private:
    char data_[48];  // the longest text: era name, 10-digit year, month, day
    std::size_t size_ = 0;
};

}  // namespace

bool is_valid_date(int y, int m, int d) {
    // The bounds come before the casts to unsigned, so a negative month or day never reaches them.
    // ok() then settles month lengths and leap years, refusing 30 February.
    if (y < kFirstYear || y > kLastYear || m < 1 || m > 12 || d < 1 || d > 31) return false;
    return Date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}}.ok();
}

std::optional<Date> make_date(int y, int m, int d) {
    if (!is_valid_date(y, m, d)) return std::nullopt;
    return Date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}

std::string canonical_text(Date d) {
    DateText out;
    out.add_number(year_of(d), 4);
    out.add("/");
    out.add_number(month_of(d), 2);
    out.add("/");
    out.add_number(day_of(d), 2);
    return out.str();
}

std::optional<Date> parse_canonical(std::string_view text) {
    // The fixed length makes every index below valid and the padding compulsory: "2027/2/3" is
    // refused, though the holiday list's own reader accepts that form.
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return std::nullopt;
    auto number = [&](std::size_t from, std::size_t count) -> int {
        int n = 0;
        for (std::size_t i = from; i < from + count; ++i) {
            // -1 is out of range for year, month and day alike, so make_date turns it into nullopt
            // without a separate check.
            if (text[i] < '0' || text[i] > '9') return -1;
            n = n * 10 + (text[i] - '0');
        }
        return n;
    };
    return make_date(number(0, 4), number(5, 2), number(8, 2));
}

// Goes through a day count, so it crosses months and years and takes negative values. Unlike
// add_months it does not check the result against the supported years.
Date add_days(Date d, int days) { return Date{sys_days{d} + std::chrono::days{days}}; }

std::optional<Date> add_months(Date d, int months) {
    const year_month target = year_month{d.year(), d.month()} + std::chrono::months{months};
    const int y = static_cast<int>(target.year());
    if (y < kFirstYear || y > kLastYear) return std::nullopt;
    const auto last = year_month_day_last{target.year(), month_day_last{target.month()}}.day();
    // A day the target month lacks becomes its last day: 31 January plus one month is 28 or 29
    // February. The original day is not remembered, so adding months one at a time can end on a
    // different day than adding them at once.
    return Date{target.year(), target.month(), std::min(d.day(), last)};
}

Date first_of_month(Date d) { return Date{d.year(), d.month(), day{1}}; }

Date last_of_month(Date d) { return Date{year_month_day_last{d.year(), month_day_last{d.month()}}}; }

bool is_month_end(Date d) { return d == last_of_month(d); }

// 1 for Sunday to 7 for Saturday, one more than c_encoding; GETSUYOBI counts on this numbering.
int weekday_number(Date d) { return static_cast<int>(weekday{sys_days{d}}.c_encoding()) + 1; }

std::string_view weekday_name(Date d) { return weekday_name(weekday{sys_days{d}}); }

std::string_view weekday_name(std::chrono::weekday w) { return kWeekdayNames[w.c_encoding()]; }

std::string format_date(Date d, DisplayPattern pattern) {
    DateText out;
    switch (pattern) {
        case DisplayPattern::None:
        case DisplayPattern::Slashed: return canonical_text(d);
        case DisplayPattern::Kanji:
            out.add_number(year_of(d), 4);
            out.add("年");
            out.add_month_day_kanji(d);
            return out.str();
        case DisplayPattern::Era:
            for (const EraStart& era : kEras) {
                // 2019/4/30 is before 令和 and stops at 平成: 2019 - 1988 = 31, giving 平成31年04月30日.
                if (d >= era.first_day) {
                    out.add(era.name);
                    out.add_number(year_of(d) - era.year_offset, 2);
                    out.add("年");
                    out.add_month_day_kanji(d);
                    return out.str();
                }
            }
            return canonical_text(d);  // before the range: cannot happen for valid dates
    }
    return canonical_text(d);
}

// Does not look at the era, so the caller must pass a date from the first day of Reiwa on, as
// date_text does through shown_as_reiwa. 2020/5/1 gives 令和02年05月01日.
std::string reiwa_text(Date d) {
    DateText out;
    out.add("令和");
    out.add_number(year_of(d) - 2018, 2);
    out.add("年");
    out.add_month_day_kanji(d);
    return out.str();
}

}  // namespace parubo
