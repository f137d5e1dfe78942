#pragma once
// Moving the current date by one month and resolving again.
#include <optional>

#include "dates/month_step.h"
#include "window/module1.h"
#include "window/show_date.h"

namespace parubo {

// Same day (or month end in month-end mode) one month forward or back.
// nullopt, with nothing changed, when there is no current date or the step
// would leave the year range.
std::optional<ShownDate> step_month(Module1& m, StepDirection direction);

}  // namespace parubo
