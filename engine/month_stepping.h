#pragma once
// Moving the current date by one month and resolving again.
#include <optional>
#include <string>

#include "module1.h"
#include "resolution.h"

namespace parubo {

enum class StepDirection { Forward, Back };

struct SteppedDate {
    std::string label1;
    std::string label2;
    ResultLabels results;
};

// Same day (or month end in month-end mode) one month forward or back.
// nullopt, with nothing changed, when there is no current date or the step
// would leave the year range.
std::optional<SteppedDate> step_month(Module1& m, StepDirection direction);

}  // namespace parubo
