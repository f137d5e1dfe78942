#pragma once
// Many counts of business days over one calendar, as tally_business_days
// gives them, without classifying the days of every count again: each
// month's day kinds and totals are worked out once and kept (about 80 bytes
// a month, at most every month of the date range), whole months are added
// from their totals and the days of the two partial months from their
// kinds.
#include <array>
#include <unordered_map>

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
    struct Month {
        std::array<DayKind, 31> kinds{};  // by day of the month - 1
        int open = 0;
        KindCounts closed{};
    };
    const Month& month_of(Date d);

    const Calendar& calendar_;
    std::unordered_map<int, Month> months_;  // by year * 12 + month - 1
};

}  // namespace parubo
