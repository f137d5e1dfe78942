#pragma once
// The national holidays as the law enacted them (enacted_holidays.h) as a
// calendar for the resolution, beside the window's frozen one. It knows one
// class more: 31 December, the day the banks close before the New-Year days.
#include <string_view>

#include "calendar/business_calendar.h"
#include "calendar/enacted_holidays.h"

namespace parubo {

// The weight of the year-end day in a day record's total; no other class or
// combination adds up to it.
inline constexpr int kYearEndWeight = 11;
inline constexpr std::string_view kYearEndText = "年末休業日";
// The reason of 1 to 3 January, as in the window.
inline constexpr std::string_view kNewYearDayText = "正月休日";

// The classes a Japanese bank is closed on: every one of them.
inline constexpr ClosedDayClasses kBankClosedDays{true, true, true, true};

class EnactedCalendar final : public BusinessCalendar {
public:
    // year_end_closed: 31 December is a non-business day.
    explicit EnactedCalendar(bool year_end_closed);

    // Reasons as the window writes them: 土曜日, 日曜日, the law's holiday
    // name, 土曜日／name, 日曜日／name, 日曜日＋name の振替休日 for a
    // substitute holiday, 国民の休日, 正月休日 (1 to 3 January whatever else
    // they are) and 年末休業日. The holidays of the last two years asked for
    // are kept, so one calendar must not be used by two threads at once.
    void classify(Date first, std::span<DayRecord> days, const ClosedDayClasses& closed) const override;

private:
    const EnactedYear& year_of(int y) const;

    bool year_end_closed_;
    struct CachedYear {
        int year = 0;
        EnactedYear holidays;
    };
    mutable CachedYear cached_[2];
    mutable int next_slot_ = 0;
};

}  // namespace parubo
