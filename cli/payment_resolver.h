#pragma once
// The row parubo-cli writes for a due date, in the calendar and roll
// direction the command line chose. The window's calendar rolling forward
// shows what the window shows, five reason lines and all; every other
// choice lists every day it passed over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/enacted_calendar.h"
#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "calendar/window_calendar.h"
#include "command_line.h"
#include "output_rows.h"
#include "window/module1.h"

namespace parubo::cli {

// The classes the law and bank calendars close: for law those of the
// settings in `m` (the switches already applied to them), for bank every
// class whatever the settings say, with the switches of the command line
// applied after the preset. Year end only where --year-end or the preset
// closes it.
ClosedDayClasses enacted_closed_classes(const CliOptions& options, const Module1& m);
bool year_end_closed(const CliOptions& options);

// The engine's roll for the direction of the command line.
Roll engine_roll(RollDirection roll);

// How dates are written after a resolution under the settings in `m`.
DateStyle result_date_style(const Module1& m);

class PaymentResolver {
public:
    PaymentResolver(const CliOptions& options, const Module1& m);

    // The row for the due date. The row points into this resolver until the
    // next call.
    PaymentRow row(std::string_view input, Date due);

private:
    const Calendar& calendar_for(Date due);

    CalendarChoice calendar_;
    Roll roll_;
    DateStyle style_;
    ClosedDayClasses window_closed_;
    EnactedCalendar enacted_;
    // The window resolves with the table of the due date's year.
    std::optional<WindowCalendar> window_;
    int window_year_ = 0;
    Resolution resolution_;
    std::string date_text_;
    std::string payday_text_;
    // The window's calendar lists its reasons as its five lines do, the
    // unused ones empty; the enacted calendars one per skipped day.
    std::vector<std::string> reasons_;
};

}  // namespace parubo::cli
