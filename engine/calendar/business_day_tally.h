#pragma once
// Many counts of business days over one calendar, as tally_business_days
// gives them, without classifying the days of every count again: each
// month's day kinds and totals are worked out once and kept (41 bytes a
// month, 4 MB for every month of the date range, in memory only for the
// months used), whole months are added from their totals and the days of
// the two partial months from their kinds.
#include <array>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "calendar/business_day_arithmetic.h"

namespace parubo {

class BusinessDayTally {
public:
    // `calendar` must outlive the tally and answer the same for a day every
    // time it is asked.
    explicit BusinessDayTally(const Calendar& calendar) : calendar_(calendar) {}

    // The count from `from` to `to`, both ends included, negative when `to`
    // is earlier; `closed` stays empty.
    void count(Date from, Date to, BusinessDayCount& out);

private:
    // Left uninitialised until worked out, so that the pages of the months
    // never used are never touched.
    struct Month {
        std::array<DayKind, 31> kinds;  // by day of the month - 1
        std::uint8_t open;
        std::array<std::uint8_t, std::tuple_size_v<KindCounts>> closed;
    };
    const Month& month_of(Date d);

    const Calendar& calendar_;
    std::unique_ptr<Month[]> months_;  // by month from January of kFirstYear
    std::vector<bool> known_;          // which months are worked out
};

}  // namespace parubo
