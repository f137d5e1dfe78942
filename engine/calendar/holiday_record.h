#pragma once
// One day a calendar names: a holiday, a substitute holiday, a bank closing
// day or a day the user closed. The window's holiday table, the enacted
// holidays and the holiday listings all hold this one shape.
#include <cstdint>
#include <string_view>

#include "dates/calendar_date.h"

namespace parubo {

enum class HolidayKind : std::uint8_t {
    statutory,   // a national holiday (国民の祝日) on its date under that year's rule
    substitute,  // 振替休日; its name is that of the Sunday holiday it stands in for
    citizens,    // 国民の休日: a weekday between two national holidays
    one_off,     // set by a special law: ceremonies, and the moved days of 2020 and 2021
    new_year,    // 1 to 3 January, when a calendar closes them as such
    year_end,    // 31 December, when a calendar closes it
    closed,      // a day closed by the user, under its own name
};

struct HolidayRecord {
    Date date;
    std::string_view name;  // points to text that outlives the record (static for the built-in calendars)
    HolidayKind kind = HolidayKind::statutory;

    friend bool operator==(const HolidayRecord&, const HolidayRecord&) = default;
};

}  // namespace parubo
