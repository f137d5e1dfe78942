#pragma once
// The texts the window and parubo-cli show for a resolution and a holiday
// listing, made in this one place from the values.
#include <string>

#include "calendar/day_status.h"
#include "calendar/holiday_record.h"

namespace parubo {

inline constexpr std::string_view kNewYearText = "正月休日";
inline constexpr std::string_view kYearEndText = "年末休業日";

// How dates are written: the display pattern, and whether years are shown
// in the era, where a date from the first day of Reiwa on is always Reiwa
// text whatever the pattern.
struct DateStyle {
    DisplayPattern pattern = DisplayPattern::None;
    bool era_years = false;
};

// Whether `d` is written as Reiwa text in this style.
bool shown_as_reiwa(const DateStyle& style, Date d);
// The date text of a result line and of the date label.
std::string date_text(const DateStyle& style, Date d);

// Why a closed day is closed: 土曜日, 日曜日, the holiday's name (after
// 土曜日／ or 日曜日／ when it falls on a closed weekend day), 日曜日＋name
// の振替休日 for a substitute, 正月休日, 年末休業日. Empty for a business day.
std::string reason_text(const DayStatus& day);
// "<date>は <reason>", the line the window shows for a skipped day.
std::string reason_line(const DateStyle& style, const DayStatus& day);
// The payment-day label: the date after a half-width space when it is Reiwa
// text, after a full-width one otherwise, as the window writes it.
std::string payday_label(const DateStyle& style, Date payday);

// The kind of a closed day as parubo-cli's structured output names it:
// saturday, sunday, holiday, substitute, citizens, new_year, year_end,
// closed ("business" for a business day).
std::string_view day_kind_key(DayKind kind);
// The name of a closed day: the holiday's own name, or for the other kinds
// 土曜日, 日曜日, 振替休日, 正月休日, 年末休業日. Empty for a business day.
std::string_view day_name(const DayStatus& day);

// A kind of closed day in words, for a summary by kind: 土曜日, 日曜日, 祝日,
// 振替休日, 国民の休日, 正月休日, 年末休業日, 休業日 (a day the user closed).
std::string_view kind_label(DayKind kind);

// The name a holiday listing shows: the holiday's own name, "<name>の振替休日"
// for a substitute.
std::string listed_name(const HolidayRecord& holiday);

}  // namespace parubo
