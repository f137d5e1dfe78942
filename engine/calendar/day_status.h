#pragma once
// Whether a day is a business day in a calendar, and if not, why. A
// resolution lists the days it skipped as these values; the texts the window
// and parubo-cli show are made from them in one place (result_texts.h).
#include <cstdint>
#include <string_view>

#include "dates/calendar_date.h"

namespace parubo {

// What closes a day, the strongest reason when several apply: 1 to 3
// January and 31 December first, then a substitute holiday, a holiday, and
// the weekend last.
enum class DayKind : std::uint8_t {
    business,
    saturday,
    sunday,
    holiday,     // a national holiday (statutory or one-off)
    substitute,  // 振替休日
    citizens,    // 国民の休日
    new_year,    // 1 to 3 January
    year_end,    // 31 December
    closed,      // a day closed by the user
};

struct DayStatus {
    Date date{};
    DayKind kind = DayKind::business;
    std::string_view name;      // the holiday's name, when the day is one; empty otherwise
    std::string_view replaces;  // for a substitute: the name of the holiday it stands in for
    bool saturday = false;      // also a closed Saturday (holidays name it before their own name)
    bool sunday = false;        // also a closed Sunday

    bool is_closed() const { return kind != DayKind::business; }
    friend bool operator==(const DayStatus&, const DayStatus&) = default;
};

}  // namespace parubo
