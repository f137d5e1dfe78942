#pragma once
// Dates as clerks type them, for the command line and standard input (the
// window keeps its own entry rules): besides the window's yyyymmdd and
// R/H/S + yymmdd,
//   2026/05/03  2026/5/3  2026-5-3  2026.5.3  2026年5月3日
//   R8.5.3  r08.05.03  H31/4/30  S64-1-7
//   令和8年5月3日  令和元年5月1日  平成31年4月30日  昭和64年1月7日
// and each of them in full-width characters (２０２６／５／３, 令和８年５月３日,
// ２０２６０５０３, Ｒ０８０５０３). A text in one of these forms is turned
// into the window's compact form and judged by the window's rules, so that
// a date it refuses gets the very message the window gives.
#include <optional>
#include <string_view>

#include "dates/calendar_date.h"

namespace parubo {

struct ClerkDate {
    std::optional<Date> date;  // the date, when the window's rules accept it
    std::string_view message;  // otherwise the window's message: "月日不正！", "令和はR010501からです！" ...
};

// The outcome for a text in one of the clerk forms; nullopt for any other
// text, the window's own forms in plain ASCII included, which the window's
// reader judges.
std::optional<ClerkDate> read_clerk_date(std::string_view text);

}  // namespace parubo
