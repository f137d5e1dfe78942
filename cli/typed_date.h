#pragma once
// Dates as parubo-cli takes them: the window's forms, and ISO dates.
#include <optional>
#include <string>
#include <string_view>

#include "dates/calendar_date.h"

namespace parubo::cli {

// The text to check as the window's Enter does: an ISO date yyyy-mm-dd
// becomes the eight digits yyyymmdd; any other text stays as typed. Whether
// the day exists is left to that check.
std::string entry_text(std::string_view typed);

// A date typed on the command line, checked as a date DATE argument is.
struct TypedDate {
    std::optional<Date> date;  // the date when accepted
    std::string_view message;  // the date entry's message when not
};
TypedDate read_typed_date(std::string_view typed);

}  // namespace parubo::cli
