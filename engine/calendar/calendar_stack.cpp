/*
 * Turns the choice of a base calendar and the user's files into one calendar to ask.
 * read_calendar_files gives the parsed files or the first error, and the CalendarStack constructor
 * moves them into layers over the base, leaving top_ at the outermost. A classify call on top_
 * goes down to the base first, and each layer then corrects the answer on its way back up. On the
 * window base with due_date_year tables, for_due_date must run before the calendar is asked.
 */
#include "calendar/calendar_stack.h"

#include <algorithm>
#include <chrono>
#include <type_traits>

#include "calendar/official_horizon.h"
#include "dates/utf8.h"

namespace parubo {

// The bank and government bases ignore the user's day classes and close the year end as well.
BaseCalendarRules base_calendar_rules(BaseCalendar base, const ClosedDayClasses& settings_classes) {
    switch (base) {
        case BaseCalendar::window:
        case BaseCalendar::law: return {base, settings_classes, false};
        case BaseCalendar::bank:
        case BaseCalendar::government: return {base, kAllClassesClosed, true};
    }
    return {base, settings_classes, false};
}

std::variant<CalendarFiles, CalendarFileError> read_calendar_files(const CalendarFilePaths& paths) {
    CalendarFiles files;
    if (paths.holidays_csv) {
        auto read = read_official_holiday_list(*paths.holidays_csv);
        if (auto* error = std::get_if<OfficialListError>(&read))
            return CalendarFileError{std::move(*error), paths.holidays_csv->string()};
        files.official = std::move(std::get<OfficialHolidayList>(read));
    }
    if (paths.closed) {
        auto read = read_closed_days_file(*paths.closed);
        if (auto* error = std::get_if<ClosedDaysError>(&read))
            return CalendarFileError{std::move(*error), paths.closed->string()};
        files.closed = std::move(std::get<ClosedDays>(read));
    }
    return files;
}

namespace {

// The visit passes on the concrete error type, which selects both the option's name and the
// overload that message calls.
template <class Message>
std::string file_error_message(const CalendarFileError& error, Message message) {
    return std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            const std::string option = std::is_same_v<E, ClosedDaysError> ? "--closed " : "--holidays-csv ";
            return option + message(e, echoed_path(error.file_name));
        },
        error.error);
}

}  // namespace

std::string english_message(const CalendarFileError& error) {
    return file_error_message(error, [](const auto& e, std::string_view name) { return english_message(e, name); });
}

std::string japanese_message(const CalendarFileError& error, std::string (*japanese_reason)(std::string_view)) {
    // The error is taken by value, so replacing its detail leaves the caller's copy as it was.
    return file_error_message(error, [&](auto e, std::string_view name) {
        // Comparing by number works only while both reason enums begin with the TextFileFailure
        // values in the same order.
        const bool system_said = static_cast<int>(e.reason) <= static_cast<int>(TextFileFailure::read_error);
        if (japanese_reason && system_said && !e.detail.empty()) e.detail = japanese_reason(e.detail);
        return japanese_message(e, name);
    });
}

Date official_horizon(const CalendarFiles& files) {
    return files.official ? horizon_of_year(files.official->last_year) : kOfficialHorizon;
}

Date answers_horizon(BaseCalendar base, const CalendarFiles& files) {
    // The window's rules are fixed for every year: nothing a later list or
    // law says changes its answers, so none of them is a prediction.
    if (base == BaseCalendar::window) return horizon_of_year(kLastYear);
    return official_horizon(files);
}

void WindowOfYear::use_year(int year) {
    // Testing window_ as well makes the first call build a table, whatever year_ holds by then.
    if (window_ && year_ == year) return;
    window_.emplace(window_holidays(year), closed_);
    year_ = year;
}

void WindowYearsCalendar::classify(Date first, std::span<DayStatus> days) const {
    std::size_t done = 0;
    while (done < days.size()) {
        const Date from = add_days(first, static_cast<int>(done));
        // The piece up to the end of this day's year.
        const Date year_end{from.year(), std::chrono::December, std::chrono::day{31}};
        // Both ends count: from 30 December 2 days are left, so a span of 5 days splits into
        // pieces of 2 and 3.
        const auto left = (std::chrono::sys_days(year_end) - std::chrono::sys_days(from)).count() + 1;
        const std::size_t piece = std::min(days.size() - done, static_cast<std::size_t>(left));
        const WindowCalendar year(window_holidays(static_cast<int>(from.year())), closed_);
        year.classify(from, days.subspan(done, piece));
        done += piece;
    }
}

// horizon_ is worked out in the initialiser list, while files still holds the official list that
// the body moves away.
CalendarStack::CalendarStack(const BaseCalendarRules& rules, CalendarFiles files, WindowTables tables)
    : rules_(rules),
      tables_(tables),
      horizon_(answers_horizon(rules.base, files)),
      window_(rules.closed),
      window_years_(rules.closed),
      enacted_(rules.closed, rules.year_end_closed),
      government_(rules.closed, rules.year_end_closed) {
    switch (rules.base) {
        case BaseCalendar::window:
            top_ = tables == WindowTables::each_day_year ? static_cast<const Calendar*>(&window_years_) : &window_;
            break;
        case BaseCalendar::government: top_ = &government_; break;
        case BaseCalendar::law:
        case BaseCalendar::bank: top_ = &enacted_; break;
    }
    // The new layer keeps a reference to the calendar top_ pointed at, and only then does top_
    // move up to the layer. The user's days go on last, so they override the list.
    if (files.official) top_ = &official_.emplace(*top_, std::move(*files.official), rules.closed.holidays);
    if (files.closed) top_ = &closed_.emplace(*top_, std::move(*files.closed));
}

// The window's table is changed in place, so a reference returned earlier also answers by the new
// year after this call.
const Calendar& CalendarStack::for_due_date(Date due) {
    if (rules_.base == BaseCalendar::window && tables_ == WindowTables::due_date_year)
        window_.use_year(static_cast<int>(due.year()));
    return *top_;
}

}  // namespace parubo
