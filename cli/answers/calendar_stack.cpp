#include "calendar_stack.h"

#include <algorithm>
#include <chrono>

#include "calendar/official_horizon.h"
#include "window/resolution.h"

namespace parubo::cli {

namespace {

// What is wrong with a file the options name, in the user's language.
template <class FileError>
std::string file_message(const FileError& error, const std::string& file_name, bool japanese) {
    return japanese ? japanese_message(error, file_name) : english_message(error, file_name);
}

}  // namespace

std::variant<CalendarData, std::string> load_calendar_data(const CliOptions& options, bool japanese) {
    CalendarData data;
    if (options.holidays_csv) {
        auto read = read_official_holiday_list(*options.holidays_csv);
        if (auto* error = std::get_if<OfficialListError>(&read)) {
            return "--holidays-csv " + file_message(*error, *options.holidays_csv, japanese);
        }
        data.official = std::move(std::get<OfficialHolidayList>(read));
    }
    if (options.closed_file) {
        auto read = read_closed_days_file(*options.closed_file);
        if (auto* error = std::get_if<ClosedDaysError>(&read)) {
            return "--closed " + file_message(*error, *options.closed_file, japanese);
        }
        data.closed = std::move(std::get<ClosedDays>(read));
    }
    return data;
}

Date official_horizon(const CalendarData& data) {
    return data.official ? horizon_of_year(data.official->last_year) : kOfficialHorizon;
}

Date run_horizon(CalendarChoice calendar, const CalendarData& data) {
    // The window's rules are fixed for every year: nothing a later list or
    // law says changes its answers, so none of them is a prediction.
    if (calendar == CalendarChoice::Window) return horizon_of_year(kLastYear);
    return official_horizon(data);
}

namespace {

bool is_preset(CalendarChoice calendar) {
    return calendar == CalendarChoice::Bank || calendar == CalendarChoice::Government;
}

}  // namespace

ClosedDayClasses enacted_closed_classes(const CliOptions& options, const Module1& m) {
    if (!is_preset(options.calendar)) return closed_day_classes(m);
    ClosedDayClasses closed = kAllClassesClosed;
    if (options.saturday) closed.saturdays = *options.saturday;
    if (options.sunday) closed.sundays = *options.sunday;
    if (options.holidays) closed.holidays = *options.holidays;
    if (options.new_year) closed.new_year = *options.new_year;
    return closed;
}

bool year_end_closed(const CliOptions& options) { return options.year_end.value_or(is_preset(options.calendar)); }

void WindowOfYear::use_year(int year) {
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
        const auto left = (std::chrono::sys_days(year_end) - std::chrono::sys_days(from)).count() + 1;
        const std::size_t piece = std::min(days.size() - done, static_cast<std::size_t>(left));
        const WindowCalendar year(window_holidays(static_cast<int>(from.year())), closed_);
        year.classify(from, days.subspan(done, piece));
        done += piece;
    }
}

CalendarStack::CalendarStack(const CliOptions& options, const Module1& m, CalendarData data, WindowTables tables)
    : choice_(options.calendar),
      tables_(tables),
      horizon_(run_horizon(options.calendar, data)),
      window_(closed_day_classes(m)),
      window_years_(closed_day_classes(m)),
      enacted_(enacted_closed_classes(options, m), year_end_closed(options)),
      government_(enacted_closed_classes(options, m), year_end_closed(options)) {
    switch (choice_) {
        case CalendarChoice::Window:
            top_ = tables == WindowTables::each_day_year ? static_cast<const Calendar*>(&window_years_) : &window_;
            break;
        case CalendarChoice::Government: top_ = &government_; break;
        case CalendarChoice::Law:
        case CalendarChoice::Bank: top_ = &enacted_; break;
    }
    if (data.official) {
        top_ = &official_.emplace(*top_, std::move(*data.official), enacted_closed_classes(options, m).holidays);
    }
    if (data.closed) top_ = &closed_.emplace(*top_, std::move(*data.closed));
}

const Calendar& CalendarStack::for_due_date(Date due) {
    if (choice_ == CalendarChoice::Window && tables_ == WindowTables::due_date_year) window_.use_year(static_cast<int>(due.year()));
    return *top_;
}

}  // namespace parubo::cli
