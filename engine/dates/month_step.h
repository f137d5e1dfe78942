#pragma once
// The date one month on or back, as the month buttons step.
#include <optional>

#include "dates/calendar_date.h"

namespace parubo {

enum class StepDirection { Forward, Back };

// The same day one month forward or back (clamped to a shorter month), or
// with `month_end` the last day of that month; nullopt when the step would
// leave the year range.
std::optional<Date> month_step(Date current, StepDirection direction, bool month_end);

}  // namespace parubo
