/*
 * Moves a date by one month, leaving clamping and the forward range check to add_months.
 */
#include "dates/month_step.h"

namespace parubo {

std::optional<Date> month_step(Date current, StepDirection direction, bool month_end) {
    if (direction == StepDirection::Forward) {
        const auto next = add_months(current, 1);
        if (!next) return std::nullopt;
        return month_end ? last_of_month(*next) : *next;
    }
    if (!month_end) return add_months(current, -1);
    // The day before the 1st ends the previous month: 2024-03-15 gives 2024-02-29.
    const Date previous = add_days(first_of_month(current), -1);
    if (static_cast<int>(previous.year()) < kFirstYear) return std::nullopt;
    return previous;
}

}  // namespace parubo
