#pragma once
// The five reason lines of a resolution in the calendar the program was
// started on (chosen_calendar.h): with more than five skipped days, the
// first four and a fifth that says how many more there are, how many of
// them are the user's own closed days, and the last of them
// ("ほか6日（2019/05/06まで）", "ほか6日（うち自分の休業日2日、2019/05/06まで）").
#include <array>
#include <cstddef>
#include <string>

#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "window/resolution.h"

namespace parubo {

std::string hidden_days_line(const DateStyle& style, std::size_t hidden_days, std::size_t users_own,
                             Date last_skipped);
std::array<std::string, kReasonLines> chosen_reason_lines(const DateStyle& style, const Resolution& resolution);

}  // namespace parubo
