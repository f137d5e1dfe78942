#include "payment_resolver.h"

#include "calendar/holiday_table_calendar.h"

namespace parubo::cli {

ClosedDayClasses enacted_closed_classes(const CliOptions& options, const Module1& m) {
    if (options.calendar != CalendarChoice::Bank) return closed_day_classes(m);
    ClosedDayClasses closed = kBankClosedDays;
    if (options.saturday) closed.saturdays = *options.saturday;
    if (options.sunday) closed.sundays = *options.sunday;
    if (options.holidays) closed.holidays = *options.holidays;
    if (options.new_year) closed.new_year = *options.new_year;
    return closed;
}

bool year_end_closed(const CliOptions& options) {
    return options.year_end.value_or(options.calendar == CalendarChoice::Bank);
}

PaymentResolver::PaymentResolver(const CliOptions& options, const Module1& m)
    : calendar_(options.calendar),
      direction_(options.roll == RollDirection::Previous ? SearchDirection::Earlier : SearchDirection::Later),
      enacted_closed_(enacted_closed_classes(options, m)),
      enacted_(year_end_closed(options)) {}

PaymentRow PaymentResolver::row(std::string_view input, const Module1& m, std::string_view weekday,
                                const ResultLabels& labels) {
    const Date due = *m.NENGAPPI;  // the date entry and the month step leave a current date
    date_text_ = result_date_text(m, due);
    if (calendar_ != CalendarChoice::Window || direction_ != SearchDirection::Later) {
        return walked_row(input, m, due, weekday);
    }
    return {input, due, weekday, date_text_, m.KAKUTEIBI, labels.label4, labels.label3, m.ZURENISSU, labels.reasons};
}

PaymentRow PaymentResolver::walked_row(std::string_view input, const Module1& m, Date due, std::string_view weekday) {
    const bool window = calendar_ == CalendarChoice::Window;
    // The window's calendar over the table the date entry or the month step
    // has just built for the due date's year, with the settings' classes.
    const HolidayTableCalendar window_calendar(m.SHUKUBI, m.SHUKUMEI);
    const WalkedPayday walked = window ? walk_.walk(window_calendar, due, direction_, closed_day_classes(m))
                                       : walk_.walk(enacted_, due, direction_, enacted_closed_);

    // Nothing before the first day of the calendar's range: a walk back from
    // its first days that would pass it finds no payday.
    const Date first_day{std::chrono::year{kFirstYear}, std::chrono::January, std::chrono::day{1}};
    std::size_t skipped = 0;
    while (skipped < walked.skipped.size() && walked.skipped[skipped].date >= first_day) ++skipped;
    const bool left_the_range = skipped < walked.skipped.size() || (walked.payday && *walked.payday < first_day);

    const std::size_t lines = window ? std::max<std::size_t>(skipped, kReasonLines) : skipped;
    reasons_.resize(lines);
    for (std::size_t i = 0; i < lines; ++i) {
        std::string& line = reasons_[i];
        line.clear();
        if (i >= skipped) continue;
        line = result_date_text(m, walked.skipped[i].date);
        line += "は ";
        line += walked.skipped[i].reason;
    }
    PaymentRow row{input, due, weekday, date_text_, std::nullopt, {}, {}, static_cast<int>(skipped), reasons_};
    if (walked.payday && !left_the_range) {
        const Date payday = *walked.payday;
        // The パルボ label: a half-width space before Reiwa text, a
        // full-width one before any other, as the window writes it.
        payday_text_ = shown_as_reiwa(m, payday) ? " " : "　";
        payday_text_ += result_date_text(m, payday);
        row.payday = payday;
        row.payday_weekday = weekday_name(payday);
        row.payday_text = payday_text_;
    }
    return row;
}

}  // namespace parubo::cli
