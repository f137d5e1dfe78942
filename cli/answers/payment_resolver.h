#pragma once
// The row parubo-cli writes for a due date, in the calendar and roll
// direction the command line chose. The window's calendar rolling forward
// shows what the window shows, five reason lines and all; every other
// choice lists every day it passed over.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "calendar_stack.h"
#include "command_line.h"
#include "output_rows.h"
#include "window/module1.h"

namespace parubo::cli {

// The engine's roll for the direction of the command line.
Roll engine_roll(RollDirection roll);

// How dates are written after a resolution under the settings in `m`.
DateStyle result_date_style(const Module1& m);

class PaymentResolver {
public:
    PaymentResolver(const CliOptions& options, const Module1& m, CalendarData data);

    // The row for the due date. The row points into this resolver until the
    // next call.
    PaymentRow row(std::string_view input, Date due);

private:
    CalendarChoice calendar_;
    Roll roll_;
    bool lists_days_;  // reason lines are made unless --fields leaves them out
    DateStyle style_;
    CalendarStack calendars_;
    Resolution resolution_;
    std::string date_text_;
    std::string payday_text_;
    std::string error_;
    // The window's calendar lists its reasons as its five lines do, the
    // unused ones empty; the enacted calendars one per skipped day.
    std::vector<std::string> reasons_;
};

}  // namespace parubo::cli
