// Calendar dates: validity and range, text form, month arithmetic, weekday,
// display patterns with the era table.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "dates/calendar_date.h"
#include "test_support.h"

namespace parubo {
namespace {

using namespace std::chrono;
using testing::slashed;
using testing::text_of;
using testing::ymd;

// The parts are plain ints, so impossible values such as month 0 or day 0 reach the functions
// under test unaltered.
struct ValidityCase {
    const char* name;
    int y, m, d;
    bool valid;
};

// Both entry points must give the same verdict for each row: is_valid_date as a bool, make_date by
// whether it holds a date. The rows around 1873/1/1 and 9998/12/31 pin both ends of the range to
// the day, so moving either limit means changing them.
TEST(CalendarDate, ValidityAndYearRange) {
    const ValidityCase cases[] = {
        {"non-leap 29 February", 2019, 2, 29, false},
        {"leap 29 February", 2020, 2, 29, true},
        {"century non-leap 1900", 1900, 2, 29, false},
        {"400-year leap 2000", 2000, 2, 29, true},
        {"31 April", 2019, 4, 31, false},
        {"month 13", 2019, 13, 1, false},
        {"month 0", 2019, 0, 1, false},
        {"day 0", 2019, 1, 0, false},
        {"day before the first year", 1872, 12, 31, false},
        {"first day of range", 1873, 1, 1, true},
        {"last day of range", 9998, 12, 31, true},
        {"day after the last year", 9999, 1, 1, false},
        {"year 0", 0, 1, 1, false},
    };
    for (const auto& c : cases) {
        // Names the row in a failure message; since the checks are EXPECT, the remaining rows
        // still run.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_valid_date(c.y, c.m, c.d), c.valid);
        EXPECT_EQ(make_date(c.y, c.m, c.d).has_value(), c.valid);
    }
}

// A day counted here, independently of the engine and of std::chrono: the
// Gregorian leap rule and month lengths written out, the weekday counted on
// from a known one.
struct CountedDay {
    int y, m, d;
    int weekday;  // 0 = Sunday

    static bool leap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
    // Needs m in 1 to 12, because m - 1 indexes the table; next() restores that range before it
    // returns.
    int month_length() const {
        static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return m == 2 && leap(y) ? 29 : kLengths[m - 1];
    }
    // The weekday moves first because it changes even when the early returns skip the month and
    // year. The length is read while m is still the old month: from 31 December 2019, d becomes
    // 32, which exceeds 31, so d is 1, m goes to 13 and back to 1, and y becomes 2020.
    void next() {
        weekday = (weekday + 1) % 7;
        if (++d <= month_length()) return;
        d = 1;
        if (++m <= 12) return;
        m = 1;
        ++y;
    }
};

// Every day of the years the era letters can produce: text form, the next and
// the day before, weekday and month bounds, held to the day counted here.
TEST(CalendarDate, EveryDayFrom1925To2117) {
    // Indexed by CountedDay::weekday, so Sunday must come first; weekday_number is expected to be
    // one higher, from 1 for Sunday to 7 for Saturday.
    static constexpr std::array<const char*, 7> kNames = {"日曜日", "月曜日", "火曜日", "水曜日",
                                                          "木曜日", "金曜日", "土曜日"};
    CountedDay counted{1925, 1, 1, 4};  // 1 January 1925 was a Thursday
    // The day before the first counted one, so that both add_days checks already hold on the first
    // pass.
    Date previous = ymd(1924, 12, 31);
    int failures = 0;
    // Stops after ten failures, as one broken function could otherwise report some seventy
    // thousand days.
    for (; counted.y <= 2117 && failures < 10; counted.next()) {
        const Date d = ymd(counted.y, static_cast<unsigned>(counted.m), static_cast<unsigned>(counted.d));
        const bool month_end = counted.d == counted.month_length();
        const bool ok = canonical_text(d) == slashed(d) && add_days(previous, 1) == d && add_days(d, -1) == previous &&
                        weekday_number(d) == counted.weekday + 1 && weekday_name(d) == kNames[counted.weekday] &&
                        first_of_month(d) == ymd(counted.y, static_cast<unsigned>(counted.m), 1) &&
                        last_of_month(d) == ymd(counted.y, static_cast<unsigned>(counted.m),
                                                static_cast<unsigned>(counted.month_length())) &&
                        is_month_end(d) == month_end;
        if (!ok) {
            ++failures;
            ADD_FAILURE() << "calendar operations disagree on " << slashed(d);
        }
        // Taken from the counted day and not from add_days, so a wrong result on one day doesn't
        // carry over to the next.
        previous = d;
    }
    EXPECT_EQ(failures, 0);
    // Shows that the loop ran to its last day; an early stop would leave an earlier date here.
    EXPECT_EQ(slashed(previous), "2117/12/31");
}

// An expected value of nullopt means that the step leaves the supported years.
struct MonthCase {
    const char* name;
    Date from;
    int months;
    std::optional<Date> expected;
};

// The day is cut to the length of the target month only, not of the months passed on the way. 31
// January 2019 plus 13 months gives 29 February 2020; going month by month would cut it to 28 in
// February 2019 and stay there.
TEST(CalendarDate, AddMonthsClampsAndStaysInRange) {
    const MonthCase cases[] = {
        {"31 January to February", ymd(2019, 1, 31), 1, ymd(2019, 2, 28)},
        {"31 January to leap February", ymd(2020, 1, 31), 1, ymd(2020, 2, 29)},
        {"31 March back to February", ymd(2019, 3, 31), -1, ymd(2019, 2, 28)},
        {"30 March back to February", ymd(2019, 3, 30), -1, ymd(2019, 2, 28)},
        {"31 May to June", ymd(2019, 5, 31), 1, ymd(2019, 6, 30)},
        {"over the year end", ymd(2019, 12, 15), 1, ymd(2020, 1, 15)},
        {"back over the year end", ymd(2020, 1, 15), -1, ymd(2019, 12, 15)},
        {"thirteen months", ymd(2019, 1, 31), 13, ymd(2020, 2, 29)},
        {"eleven months back", ymd(2019, 1, 31), -11, ymd(2018, 2, 28)},
        {"two months, for month-end steps", ymd(2019, 12, 31), 2, ymd(2020, 2, 29)},
        {"last month of the range", ymd(9998, 11, 30), 1, ymd(9998, 12, 30)},
        {"beyond the last year", ymd(9998, 12, 1), 1, std::nullopt},
        {"before the first year", ymd(1873, 1, 31), -1, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both sides go through text_of, so a missing result is compared in the same way as a
        // date.
        EXPECT_EQ(text_of(add_months(c.from, c.months)), text_of(c.expected));
    }
}

struct PatternCase {
    const char* name;
    Date date;
    DisplayPattern pattern;
    const char* text;
};

// Era years follow calendar years, not full years since the era began: Showa 1 lasts only from 25
// to 31 December 1926, and 1 January 1927 is already Showa 2. An era can also change within a
// month, so the lookup has to compare whole dates: 7 January 1989 is Showa 64, the 8th Heisei 1.
TEST(CalendarDate, DisplayPatternsAndEraTable) {
    const PatternCase cases[] = {
        {"slashed", ymd(2019, 9, 1), DisplayPattern::Slashed, "2019/09/01"},
        {"none shows as slashed", ymd(2019, 9, 1), DisplayPattern::None, "2019/09/01"},
        {"kanji", ymd(2019, 9, 1), DisplayPattern::Kanji, "2019年09月01日"},
        {"kanji first year", ymd(1873, 1, 1), DisplayPattern::Kanji, "1873年01月01日"},
        // Era boundaries: the last day of each era and the first of the next.
        {"first day of the range", ymd(1873, 1, 1), DisplayPattern::Era, "明治06年01月01日"},
        {"last Meiji day", ymd(1912, 7, 29), DisplayPattern::Era, "明治45年07月29日"},
        {"first Taisho day", ymd(1912, 7, 30), DisplayPattern::Era, "大正01年07月30日"},
        {"last Taisho day", ymd(1926, 12, 24), DisplayPattern::Era, "大正15年12月24日"},
        {"first Showa day", ymd(1926, 12, 25), DisplayPattern::Era, "昭和01年12月25日"},
        {"first day of Showa 2", ymd(1927, 1, 1), DisplayPattern::Era, "昭和02年01月01日"},
        {"last Showa day", ymd(1989, 1, 7), DisplayPattern::Era, "昭和64年01月07日"},
        {"first Heisei day", ymd(1989, 1, 8), DisplayPattern::Era, "平成01年01月08日"},
        {"last Heisei day", ymd(2019, 4, 30), DisplayPattern::Era, "平成31年04月30日"},
        {"first Reiwa day", ymd(2019, 5, 1), DisplayPattern::Era, "令和01年05月01日"},
        {"last year of era letters", ymd(2117, 12, 31), DisplayPattern::Era, "令和99年12月31日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(format_date(c.date, c.pattern), c.text);
    }
}

// The Reiwa year is the calendar year less 2018, so 2019 gives 01 up to its last day and 2117
// gives 99, the last that fits two digits.
TEST(CalendarDate, ReiwaTextFromTheFirstDayOfReiwa) {
    EXPECT_EQ(reiwa_text(ymd(2019, 5, 1)), "令和01年05月01日");
    EXPECT_EQ(reiwa_text(ymd(2019, 12, 31)), "令和01年12月31日");
    EXPECT_EQ(reiwa_text(ymd(2117, 12, 31)), "令和99年12月31日");
}

}  // namespace
}  // namespace parubo
