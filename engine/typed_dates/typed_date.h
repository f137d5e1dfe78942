#pragma once
// Reading a typed date: eight digits yyyymmdd, or an era letter R, H or S
// (either case) and six digits yymmdd. Pure: a text gives a date or the
// exact message the entry box shows.
#include <optional>
#include <string>
#include <string_view>

#include "dates/calendar_date.h"

namespace parubo {

// The messages of the entry box.
inline constexpr std::string_view kMsgPleaseType = "入力してください！";
inline constexpr std::string_view kMsgBadDate = "月日不正！";
inline constexpr std::string_view kMsgReiwaFrom = "令和はR010501からです！";
inline constexpr std::string_view kMsgHeiseiUntil = "平成はH310430までです！";

struct TypedDate {
    std::optional<Date> date;  // the date when accepted
    std::string_view message;  // the message when not (an empty text: kMsgPleaseType)
    // The number the text stands for as yyyymmdd, as far as its digits go,
    // for the entry box to remember; 0 after an era-range message, none
    // when the text has the wrong length.
    std::optional<long> number;
};

// The text is UTF-8 and counted in characters (a full-width digit is one
// character, and no digit).
TypedDate read_typed_date(std::string_view text);

// The same, also taking an ISO date yyyy-mm-dd as the eight digits.
TypedDate read_typed_date_or_iso(std::string_view text);

}  // namespace parubo
