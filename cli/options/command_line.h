#pragma once
// The options of parubo-cli and the texts that explain them.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dates/calendar_date.h"
#include "output_rows.h"

namespace parubo::cli {

inline constexpr std::string_view kProgramName = "parubo-cli";
inline constexpr int kMaxMonths = 100000;

// The days that count as non-business days.
enum class CalendarChoice {
    Window,  // the window's calendar: holiday rules as of 1 May 2019
    Law,     // the holidays as enacted, with the day classes of the settings
    Bank,    // the default: the holidays as enacted, and every day a bank is closed
    Government,  // the holidays as enacted, weekends and 29 December to 3 January
};

// Which business day a due date on a non-business day moves to.
// The modified rolls take the other direction when the first one leaves
// the due date's month.
enum class RollDirection { Next, Previous, ModifiedFollowing, ModifiedPreceding };

// How --months and --until step from the first date: keeping its day of
// the month (the last day of a shorter month, then back), or as the
// window's month buttons do.
enum class StepRule { DueDay, Window };

// A question each input line asks for itself (--business-days per-line,
// --count-to per-line): the line is "DATE N" or "DATE DATE".
enum class PerLineQuestion { None, BusinessDays, CountTo };


struct YearRange {
    int first = 0;
    int last = 0;
    bool operator==(const YearRange&) const = default;
};

struct CliOptions {
    bool help = false;
    bool version = false;
    OutputFormat format = OutputFormat::Text;
    CalendarChoice calendar = CalendarChoice::Bank;
    RollDirection roll = RollDirection::Next;
    // The date and then months-1 steps forward, or -months-1 steps back when
    // negative; never 0.
    int months = 1;
    std::optional<Date> until;                 // step month by month up to this date instead
    std::optional<YearRange> list_holidays;    // list the holidays of these years instead
    std::optional<std::string> settings_file;  // SE.DAT-format file to read
    // Day-class and year-display switches; unset ones keep what the settings
    // (or the bank preset) give. They apply after the settings file and the
    // preset, whatever their order.
    std::optional<bool> saturday, sunday, holidays, new_year, year_end;
    std::optional<int> year_display;  // kWesternYears or kEraYears
    std::vector<std::string> dates;   // empty: read standard input
    // What the user teaches the calendar (calendar_data_options.cpp).
    std::optional<std::string> closed_file;   // --closed: the user's closed and open days
    std::optional<std::string> holidays_csv;  // --holidays-csv: the official list of holidays
    bool bom = false;                         // --bom: a UTF-8 byte-order mark before CSV output

    // Business-day questions asked of each due date, at most one of them.
    std::optional<int> business_days;  // WORKDAY: N business days on (back when negative)
    std::optional<Date> count_to;      // NETWORKDAYS: business days to this date, both ends counted
    std::optional<int> nth;            // the N-th business day of the month (-1 the last)
    PerLineQuestion per_line = PerLineQuestion::None;  // the question each line asks instead
    StepRule step = StepRule::DueDay;
    // JSON and CSV also carry the skipped days as values (kind, name, ...):
    // asked by --skipped-days, and implied by the questions above and by
    // the modified rolls.
    bool skipped_days = false;
    // --fields: only these values, in this order (CSV and JSON); empty for
    // the whole rows.
    std::vector<Field> fields;
};

// Whether the run asks each date for N business days on, or for the count
// to a date, whether from the options or per line.
bool asks_business_days(const CliOptions& options);
bool asks_count(const CliOptions& options);

// N as --business-days takes it: a whole number from -kMaxBusinessDayOffset
// to kMaxBusinessDayOffset, an optional minus sign first.
std::optional<int> parse_business_days(std::string_view text);


struct ParsedCommandLine {
    std::optional<CliOptions> options;  // nullopt on a usage error
    std::string error;                  // what was wrong, without program name
};

// Reads the arguments after the program name. Options may come before or
// after dates; "--" ends them, so every later argument is a date.
ParsedCommandLine parse_command_line(std::span<const std::string> args);

// The one-line reminder printed with a usage error, the full --help text and
// the --version line.
// The short usage after a usage error, in Japanese when `japanese`.
std::string_view short_usage(bool japanese = false);
std::string_view full_usage();
std::string_view full_usage_japanese();  // the --help text in Japanese
std::string_view short_usage_japanese();  // the short usage in Japanese
std::string_view version_line();

// The names of the choices as the options spell them.
std::string_view calendar_name(CalendarChoice calendar);
std::string_view roll_name(RollDirection roll);

}  // namespace parubo::cli
