/*
 * Answers one of three questions about a due date: the business day a number of business days
 * away, the count of business days up to another date, or the nth business day of the due date's
 * month. row() picks the question from the options, has the calendar engine fill a result kept in
 * the object, and turns that into a PaymentRow. Results and texts live in members that the next
 * call overwrites, so use one row before asking for another.
 */
#include "business_day_questions.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "calendar/official_horizon.h"
#include "payment_resolver.h"
#include "window/resolution.h"

namespace parubo::cli {

bool asks_business_day_question(const CliOptions& options) {
    // Tests presence, not value: an explicit 0 business days is still a question.
    return options.business_days || options.count_to || options.nth;
}

// calendar_ is taken from calendars_, so calendars_ must be declared first in the class.
BusinessDayQuestions::BusinessDayQuestions(const CliOptions& options, const Module1& m, CalendarData data)
    : options_(options),
      style_(result_date_style(m)),
      calendars_(calendar_rules(options, m), std::move(data), WindowTables::each_day_year),
      calendar_(calendars_.calendar()) {}

// Without count_to or nth, business_days is dereferenced unchecked, so call this only when
// asks_business_day_question() holds.
PaymentRow BusinessDayQuestions::row(std::string_view input, Date due) {
    date_text_ = date_text(style_, due);
    error_.clear();
    PaymentRow row{input, due, weekday_name(due), date_text_, std::nullopt, {}, {}, 0, {}};
    if (options_.count_to) {
        answer_count(due, row);
    } else if (options_.nth) {
        answer_nth(due, row);
    } else {
        answer_business_days(due, row);
    }
    row.error = error_;
    // Must follow the answer, whose stored result latest_examined() reads. A day equal to the
    // horizon is not projected.
    row.projected = latest_examined(due) > calendars_.horizon();
    return row;
}

// The latest day the last answer looked at: an answer that rests on a day
// after the official horizon rests on predicted holidays.
Date BusinessDayQuestions::latest_examined(Date due) const {
    // The order of these tests must match row(), or a stale result is read. count_to may lie
    // before the due date, hence the max.
    if (options_.count_to) return std::max(due, *options_.count_to);
    // A negative nth, or a month too short for nth, involves the month's end: -1 gives
    // last_of_month(due).
    if (options_.nth) return *options_.nth > 0 && nth_.day ? *nth_.day : last_of_month(due);
    Date latest = due;
    if (resolution_.payday) latest = std::max(latest, *resolution_.payday);
    for (const DayStatus& day : resolution_.skipped) latest = std::max(latest, day.date);
    return latest;
}

void BusinessDayQuestions::answer_business_days(Date due, PaymentRow& row) {
    business_days_on(due, *options_.business_days, calendar_, engine_roll(options_.roll), resolution_);
    // Set before the failure check, so a row with an error still lists its closed days.
    set_reasons(resolution_.skipped, row);
    if (!resolution_.payday) {
        error_ = "no business day " + std::to_string(*options_.business_days) + " business days on from " +
                 canonical_text(due) + " within the calendar's range";
        return;
    }
    payday_text_ = payday_label(style_, *resolution_.payday);
    row.payday = resolution_.payday;
    row.payday_weekday = weekday_name(*resolution_.payday);
    row.payday_text = payday_text_;
}

void BusinessDayQuestions::answer_count(Date due, PaymentRow& row) {
    count_business_days(due, *options_.count_to, calendar_, count_);
    set_reasons(count_.closed, row);
    count_to_text_ = date_text(style_, *options_.count_to);
    row.business_days = count_.business_days;
    row.count_to = options_.count_to;
    row.count_to_text = count_to_text_;
    // Points into count_, so the next count changes what an earlier row shows.
    row.closed_by_kind = &count_.closed_by_kind;
}

void BusinessDayQuestions::answer_nth(Date due, PaymentRow& row) {
    nth_business_day(due, *options_.nth, calendar_, nth_);
    set_reasons(nth_.skipped, row);
    if (!nth_.day) {
        const std::string month = canonical_text(due).substr(0, 7);
        // The sign is dropped for the message: nth -25 reads "fewer than 25".
        error_ = month + " has " + std::to_string(nth_.business_days_seen) + " business days, fewer than " +
                 std::to_string(std::abs(*options_.nth));
        return;
    }
    payday_text_ = payday_label(style_, *nth_.day);
    row.payday = nth_.day;
    row.payday_weekday = weekday_name(*nth_.day);
    row.payday_text = payday_text_;
}

void BusinessDayQuestions::set_reasons(const std::vector<DayStatus>& days, PaymentRow& row) {
    // reasons_[i] explains days[i]; both lists keep the same length and order.
    reasons_.resize(days.size());
    for (std::size_t i = 0; i < days.size(); ++i) reasons_[i] = reason_line(style_, days[i]);
    row.skipped = static_cast<int>(days.size());
    row.reasons = reasons_;
    row.skipped_days = days;
}

}  // namespace parubo::cli
