#pragma once
// The calendar a program resolves with, built from the user's choice: the
// base calendar (window, law, bank, government), then the official list
// over it, then the user's own closed and open days on top. parubo-cli and
// the windows build it here, so that the same choice and the same files
// give the same calendar everywhere.
//
// The files are read whole before anything is built: a file that cannot be
// read stops the program, so no date is ever resolved with half a calendar.
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "calendar/base_calendar.h"
#include "calendar/calendar_layers.h"
#include "calendar/closed_days_file.h"
#include "calendar/enacted_calendar.h"
#include "calendar/government_calendar.h"
#include "calendar/official_holiday_list.h"
#include "calendar/window_calendar.h"

namespace parubo {

// What the user's files teach the calendar.
struct CalendarFiles {
    std::optional<ClosedDays> closed;             // --closed FILE
    std::optional<OfficialHolidayList> official;  // --holidays-csv FILE
};

struct CalendarFilePaths {
    std::optional<std::filesystem::path> closed;
    std::optional<std::filesystem::path> holidays_csv;
};

// A file that could not be read, with the option that named it.
struct CalendarFileError {
    std::variant<ClosedDaysError, OfficialListError> error;
    std::string file_name;  // as the user gave it
};

// Reads the files named (the official list first); the first that cannot
// be read is the error.
std::variant<CalendarFiles, CalendarFileError> read_calendar_files(const CalendarFilePaths& paths);

// "--closed closed.txt:3: not a date: 2027-02-30"
std::string english_message(const CalendarFileError& error);
// "--closed closed.txt 3行目: 日付として読めません: 2027-02-30"
// `japanese_reason`, when given, puts the system's reason why a file could
// not be opened or read ("No such file or directory") into Japanese too.
std::string japanese_message(const CalendarFileError& error,
                             std::string (*japanese_reason)(std::string_view) = nullptr);

// The last day whose holidays are official: that of the built-in list, or
// the last day of the imported list's last year.
Date official_horizon(const CalendarFiles& files);
// The last day whose answers on `base` are no prediction: the official
// horizon, or for the window's calendar, whose rules never change, the end
// of the date range. CalendarStack::horizon() is this one.
Date answers_horizon(BaseCalendar base, const CalendarFiles& files);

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
    CalendarStack(const BaseCalendarRules& rules, CalendarFiles files,
                  WindowTables tables = WindowTables::due_date_year);
    CalendarStack(const CalendarStack&) = delete;
    CalendarStack& operator=(const CalendarStack&) = delete;

    const BaseCalendarRules& rules() const { return rules_; }
    // The calendar for a due date. The window's calendar by the due date's
    // year has its table only once a due date was given.
    const Calendar& for_due_date(Date due);
    // The calendar itself, for a stack whose window tables go by each day's
    // year or whose base is not the window's (it does not change with the
    // due date).
    const Calendar& calendar() const { return *top_; }
    // The imported files, once in the stack; nullptr when none was given.
    const OfficialHolidayList* official_list() const { return official_ ? &official_->list() : nullptr; }
    const ClosedDays* closed_days() const { return closed_ ? &closed_->closed_days() : nullptr; }
    Date horizon() const { return horizon_; }

private:
    BaseCalendarRules rules_;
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

}  // namespace parubo
