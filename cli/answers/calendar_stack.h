#pragma once
// The calendar a run resolves with, built from the command line: the chosen
// calendar, then the official list over it, then the user's own days on
// top. The files are read whole before anything runs: a file that cannot be
// read stops the run, so no date is ever resolved with half a calendar.
#include <optional>
#include <string>
#include <variant>

#include "calendar/calendar_layers.h"
#include "calendar/enacted_calendar.h"
#include "calendar/government_calendar.h"
#include "calendar/window_calendar.h"
#include "command_line.h"
#include "window/module1.h"

namespace parubo::cli {

// What the user's files teach the calendar.
struct CalendarData {
    std::optional<ClosedDays> closed;
    std::optional<OfficialHolidayList> official;
};

// Reads the files the options name; the error text (without the program
// name) names the file and the line, in Japanese when `japanese`.
std::variant<CalendarData, std::string> load_calendar_data(const CliOptions& options, bool japanese = false);

// The last day whose holidays are official for this run: that of the
// built-in list, or the last day of the imported list's last year.
Date official_horizon(const CalendarData& data);
// The horizon of a run's answers: the official one, or for the window's
// calendar, whose rules never change, the end of the date range.
Date run_horizon(CalendarChoice calendar, const CalendarData& data);

// The classes the law, bank and government calendars close: for law those
// of the settings in `m` (the switches already applied to them), for the
// presets every class whatever the settings say, with the switches of the
// command line applied after the preset. Year end only where --year-end or
// the preset closes it.
ClosedDayClasses enacted_closed_classes(const CliOptions& options, const Module1& m);
bool year_end_closed(const CliOptions& options);

// The window's calendar with the table of one year, changed as due dates
// move from year to year: the window resolves with the table of the due
// date's year.
class WindowOfYear final : public Calendar {
public:
    explicit WindowOfYear(const ClosedDayClasses& closed) : closed_(closed) {}
    void use_year(int year);
    void classify(Date first, std::span<DayStatus> days) const override { window_->classify(first, days); }

private:
    ClosedDayClasses closed_;
    std::optional<WindowCalendar> window_;
    int year_ = 0;
};

// The window's calendar over many years: each day by the holiday table of
// its own year, so that a count or a walk that crosses New Year knows the
// next year's holidays. Each piece of a span is classified with a table
// made for its year, so the object holds no state and serves any thread.
class WindowYearsCalendar final : public Calendar {
public:
    explicit WindowYearsCalendar(const ClosedDayClasses& closed) : closed_(closed) {}
    void classify(Date first, std::span<DayStatus> days) const override;

private:
    ClosedDayClasses closed_;
};

// Which holiday table the window's calendar uses for a day: that of the due
// date's year, as the window resolves (its late-December dates find 1 January
// in the same table), or each day's own year, for the business-day questions
// that walk across years.
enum class WindowTables { due_date_year, each_day_year };

class CalendarStack {
public:
    CalendarStack(const CliOptions& options, const Module1& m, CalendarData data,
                  WindowTables tables = WindowTables::due_date_year);
    CalendarStack(const CalendarStack&) = delete;
    CalendarStack& operator=(const CalendarStack&) = delete;

    // The calendar for a due date.
    const Calendar& for_due_date(Date due);
    // The calendar itself, for a stack whose window tables go by each day's
    // year (it does not change with the due date).
    const Calendar& calendar() const { return *top_; }
    // The imported files, once in the stack; nullptr when none was given.
    const OfficialHolidayList* official_list() const { return official_ ? &official_->list() : nullptr; }
    const ClosedDays* closed_days() const { return closed_ ? &closed_->closed_days() : nullptr; }
    Date horizon() const { return horizon_; }

private:
    CalendarChoice choice_;
    WindowTables tables_;
    Date horizon_;
    WindowOfYear window_;
    WindowYearsCalendar window_years_;
    EnactedCalendar enacted_;
    GovernmentCalendar government_;
    std::optional<OfficialListCalendar> official_;
    std::optional<ClosedDaysCalendar> closed_;
    const Calendar* top_ = nullptr;
};

}  // namespace parubo::cli
