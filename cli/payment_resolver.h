#pragma once
// The row parubo-cli writes for a due date, in the calendar and roll
// direction the command line chose. The window's calendar rolling forward
// takes the labels of the window's own resolution, five reason lines and
// all; every other choice walks the calendar day by day and lists every day
// it passed over.
#include <string>
#include <string_view>
#include <vector>

#include "calendar/business_day_walk.h"
#include "command_line.h"
#include "calendar/enacted_calendar.h"
#include "window/module1.h"
#include "output_rows.h"
#include "window/resolution.h"

namespace parubo::cli {

// The classes the law and bank calendars close: for law those of the
// settings in `m` (the switches already applied to them), for bank every
// class whatever the settings say, with the switches of the command line
// applied after the preset. Year end only where --year-end or the preset
// closes it.
ClosedDayClasses enacted_closed_classes(const CliOptions& options, const Module1& m);
bool year_end_closed(const CliOptions& options);

class PaymentResolver {
public:
    PaymentResolver(const CliOptions& options, const Module1& m);

    // The row for the current date of `m`, just shown by the window's
    // resolution (Enter or a month step) with `weekday` and `labels`. The
    // row points into this resolver and into `labels` until the next call.
    PaymentRow row(std::string_view input, const Module1& m, std::string_view weekday, const ResultLabels& labels);

private:
    PaymentRow walked_row(std::string_view input, const Module1& m, Date due, std::string_view weekday);

    CalendarChoice calendar_;
    SearchDirection direction_;
    ClosedDayClasses enacted_closed_;
    EnactedCalendar enacted_;
    BusinessDayWalk walk_;
    std::string date_text_;
    std::string payday_text_;
    // The window's calendar lists its reasons as its five lines do, the
    // unused ones empty; the enacted calendars one per skipped day.
    std::vector<std::string> reasons_;
};

}  // namespace parubo::cli
