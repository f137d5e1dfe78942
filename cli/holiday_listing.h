#pragma once
// The holidays of a calendar, year by year, as --list-holidays shows them.
#include <functional>

#include "command_line.h"
#include "window/module1.h"
#include "output_rows.h"

namespace parubo::cli {

// Calls `emit` for every listed day of the years of options.list_holidays,
// in date order, in the calendar options.calendar names; dates are written
// as the result lines of `m`'s display settings write them. Stops early when
// `emit` returns false (the output cannot be written); returns false then.
//  window: the holiday table the window resolves with (HATABI), every year;
//  law:    the enacted holidays, substitute and citizens' holidays included;
//  bank:   those, and 1 to 3 January and 31 December that are not holidays.
bool list_holidays(const CliOptions& options, Module1& m, const std::function<bool(const HolidayRow&)>& emit);

}  // namespace parubo::cli
