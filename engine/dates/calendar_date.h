#pragma once
// Calendar dates and their display texts.
//
// A date is a std::chrono::year_month_day that is ok() and lies within
// kFirstYear..kLastYear. Every operation here assumes such a date; add_months
// gives nullopt for a result outside the range, add_days does not check.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace parubo {

using Date = std::chrono::year_month_day;

// The years a date may have. 1873 is the first year of the Gregorian calendar
// in Japan; 9998 leaves room for a month step forward from any accepted date's
// neighbourhood without four-digit years overflowing.
inline constexpr int kFirstYear = 1873;
inline constexpr int kLastYear = 9998;

bool is_valid_date(int year, int month, int day);
// Builds a date from fields; nullopt unless it is a real day within range.
std::optional<Date> make_date(int year, int month, int day);

// The canonical text "yyyy/mm/dd".
std::string canonical_text(Date d);

// The day `days` days on (back when negative). The result may leave the
// year range (add_days(9998-12-31, 14) is 9999-01-14): callers that must stay
// within it check.
Date add_days(Date d, int days);
// Same day n months later, clamped to the last day of a shorter month.
// nullopt when the result would leave the year range.
std::optional<Date> add_months(Date d, int months);
Date first_of_month(Date d);
Date last_of_month(Date d);
bool is_month_end(Date d);

// 1 = Sunday, 2 = Monday ... 7 = Saturday.
int weekday_number(Date d);
// "日曜日" ... "土曜日".
std::string_view weekday_name(Date d);
std::string_view weekday_name(std::chrono::weekday w);

// The date display patterns that HYOJIFMT can hold.
enum class DisplayPattern {
    None,     // before the first settings load; shown like Slashed
    Slashed,  // "yyyy/mm/dd"
    Kanji,    // "yyyy年mm月dd日"
    Era,      // "gggee年mm月dd日"
};

std::string format_date(Date d, DisplayPattern pattern);
// "令和" + two-digit Reiwa year + "年" + mm + "月" + dd + "日", for a date
// from the first day of Reiwa (kFirstReiwaDay) to the end of Reiwa 99 (2117).
std::string reiwa_text(Date d);

// The first day of Reiwa: from it on, era display uses reiwa_text().
inline constexpr Date kFirstReiwaDay{std::chrono::year{2019}, std::chrono::month{5}, std::chrono::day{1}};

}  // namespace parubo
