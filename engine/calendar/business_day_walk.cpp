#include "calendar/business_day_walk.h"

namespace parubo {

WalkedPayday BusinessDayWalk::walk(const BusinessCalendar& calendar, Date due, SearchDirection direction,
                                   const ClosedDayClasses& closed) {
    const bool later = direction == SearchDirection::Later;
    std::size_t skipped = 0;
    auto result = [&](std::optional<Date> payday) {
        return WalkedPayday{payday, std::span<const SkippedDay>(skipped_.data(), skipped)};
    };
    // The examined days of a stretch are records_[kLookBackDays..]; the
    // first day examined is the due date itself.
    Date stretch_first = later ? due : add_days(due, 1 - kStretchDays);
    for (int examined = 0; examined < kMaxExaminedDays; examined += kStretchDays) {
        calendar.classify(add_days(stretch_first, -kLookBackDays), records_, closed);
        for (std::size_t k = 0; k < kStretchDays; ++k) {
            const DayRecord& r = records_[later ? kLookBackDays + k : records_.size() - 1 - k];
            if (r.total == 0) return result(r.date);
            if (skipped == skipped_.size()) skipped_.emplace_back();
            skipped_[skipped].date = r.date;
            skipped_[skipped].reason = r.reason;  // keeps the storage of an earlier walk
            ++skipped;
        }
        stretch_first = add_days(stretch_first, later ? kStretchDays : -kStretchDays);
    }
    return result(std::nullopt);
}

}  // namespace parubo
