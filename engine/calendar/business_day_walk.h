#pragma once
// From a due date to its payment business day in any calendar and either
// direction, examining as many days as it takes and keeping the reason of
// every day passed over. The window's own resolution (KEISAN) examines
// fifteen days and shows five reasons; this walk is for the calendars and
// directions the window does not have.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/business_calendar.h"
#include "window/resolution.h"

namespace parubo {

struct SkippedDay {
    Date date;
    std::string reason;
    bool operator==(const SkippedDay&) const = default;
};

struct WalkedPayday {
    std::optional<Date> payday;  // none when no business day lies within the walk's reach
    // The days passed over, in the order the walk met them: from the due date
    // on, later and later (Later) or earlier and earlier (Earlier).
    std::span<const SkippedDay> skipped;
};

class BusinessDayWalk {
public:
    // Walks from `due` towards `direction` until a business day, over at
    // most kMaxExaminedDays days. The result points into this object and
    // stays valid until the next walk.
    WalkedPayday walk(const BusinessCalendar& calendar, Date due, SearchDirection direction,
                      const ClosedDayClasses& closed);

    // Far more than any run of closed days under any holiday rules; a walk
    // that finds nothing by then gives no payday.
    static constexpr int kMaxExaminedDays = 366;

private:
    // Each stretch of examined days is classified with the two weeks before
    // it, so that a calendar that looks back (the window's substitute rule)
    // sees the Sunday holidays just before the stretch.
    static constexpr int kLookBackDays = 14;
    static constexpr int kStretchDays = 16;

    // Reused from walk to walk, so that reason texts keep their storage.
    std::array<DayRecord, kLookBackDays + kStretchDays> records_{};
    std::vector<SkippedDay> skipped_;
};

}  // namespace parubo
