#pragma once
// The rows of the business-day questions of parubo-cli: N business days on
// (--business-days), the count to a date (--count-to) and the N-th business
// day of the month (--nth), in the calendar the command line chose.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/business_day_arithmetic.h"
#include "calendar/business_day_tally.h"
#include "calendar/result_texts.h"
#include "calendar_stack.h"
#include "command_line.h"
#include "output_rows.h"
#include "window/module1.h"

namespace parubo::cli {

// Whether the options ask one of the business-day questions.
bool asks_business_day_question(const CliOptions& options);

// What one line asks when the question is given per line: N business days
// on, or the count to a date.
struct LineQuestion {
    std::optional<int> business_days;
    std::optional<Date> count_to;
};

class BusinessDayQuestions {
public:
    BusinessDayQuestions(const CliOptions& options, const Module1& m, CalendarData data);

    // The row of the question for the due date; it points into this object
    // until the next call. A question without an answer (a month with fewer
    // business days, a walk out of the date range) has no payday and an
    // error. `line` replaces the question of the options.
    PaymentRow row(std::string_view input, Date due, const LineQuestion* line = nullptr);

private:
    void answer_business_days(Date due, PaymentRow& row);
    void answer_count(Date due, PaymentRow& row);
    void answer_nth(Date due, PaymentRow& row);
    Date latest_examined(Date due) const;
    void set_reasons(const std::vector<DayStatus>& days, PaymentRow& row);

    const CliOptions& options_;
    // The question of the row being answered.
    std::optional<int> business_days_;
    std::optional<Date> count_to_;
    // With --fields no reason line and no list of skipped days is written:
    // they are not made, and a count keeps no closed day.
    bool lists_days_;
    DateStyle style_;
    CalendarStack calendars_;
    const Calendar& calendar_;
    BusinessDayTally tally_;  // counts without the closed days' list
    Resolution resolution_;
    BusinessDayCount count_;
    NthBusinessDay nth_;
    std::string date_text_, payday_text_, count_to_text_, error_;
    std::vector<std::string> reasons_;
};

}  // namespace parubo::cli
