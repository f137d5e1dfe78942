#pragma once
// The rows of the business-day questions of parubo-cli: N business days on
// (--business-days), the count to a date (--count-to) and the N-th business
// day of the month (--nth), in the calendar the command line chose.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/business_day_arithmetic.h"
#include "calendar/enacted_calendar.h"
#include "calendar/result_texts.h"
#include "calendar/window_calendar.h"
#include "command_line.h"
#include "output_rows.h"
#include "window/module1.h"

namespace parubo::cli {

// The window's calendar over many years: each day by the holiday table of
// its own year, so that a count or a walk that crosses New Year knows the
// next year's holidays. The tables are made as they are first needed; one
// object serves one thread.
class WindowYearsCalendar final : public Calendar {
public:
    explicit WindowYearsCalendar(const ClosedDayClasses& closed) : closed_(closed) {}
    void classify(Date first, std::span<DayStatus> days) const override;

private:
    const WindowCalendar& year_calendar(int year) const;

    ClosedDayClasses closed_;
    mutable std::map<int, WindowCalendar> years_;
};

// Whether the options ask one of the business-day questions.
bool asks_business_day_question(const CliOptions& options);

class BusinessDayQuestions {
public:
    BusinessDayQuestions(const CliOptions& options, const Module1& m);

    // The row of the question for the due date; it points into this object
    // until the next call. A question without an answer (a month with fewer
    // business days, a walk out of the date range) has no payday and an
    // error.
    PaymentRow row(std::string_view input, Date due);

private:
    void answer_business_days(Date due, PaymentRow& row);
    void answer_count(Date due, PaymentRow& row);
    void answer_nth(Date due, PaymentRow& row);
    void set_reasons(const std::vector<DayStatus>& days, PaymentRow& row);

    const CliOptions& options_;
    DateStyle style_;
    EnactedCalendar enacted_;
    WindowYearsCalendar window_;
    const Calendar& calendar_;
    Resolution resolution_;
    BusinessDayCount count_;
    NthBusinessDay nth_;
    std::string date_text_, payday_text_, count_to_text_, error_;
    std::vector<std::string> reasons_;
};

}  // namespace parubo::cli
