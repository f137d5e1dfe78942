/*
 * Turns the program's arguments into CliOptions, or into a single error text when something is
 * wrong. The arguments are walked once from left to right: kOptions says whether a name takes a
 * value, apply_option parses and stores it, and Given notes options whose mere presence matters
 * later. Checks of options against each other wait until the walk ends, so they do not depend on
 * the order typed. The usage texts and the printable names of calendars and rolls are kept here as
 * well.
 */
#include "command_line.h"

#include <charconv>

#include "window/module1.h"
#include "typed_dates/typed_date.h"

#ifndef PARUBO_VERSION
// A definition from the build must be a quoted string literal too, because kVersionLine joins it
// to its neighbours at compile time; a bare number would not compile.
#define PARUBO_VERSION "unknown"
#endif

namespace parubo::cli {
namespace {

// run_cli writes this straight after the line with the parse error, so it has to end with its own
// newline.
constexpr std::string_view kShortUsage =
    "usage: parubo-cli [--calendar window|law|bank] [--roll next|previous]\n"
    "                  [--format text|json|csv|ics] [--months N | --until DATE]\n"
    "                  [--settings FILE] [--saturday|--sunday|--holidays|--new-year|\n"
    "                  --year-end on|off] [--era | --western] [--] [DATE...]\n"
    "       parubo-cli --list-holidays YEAR[:YEAR] [options]\n"
    "Try 'parubo-cli --help' for more information.\n";

// The limits in this text are typed by hand and follow no constant. The 1024 bytes kept of a long
// line, for example, are kLongestKeptLine in cli_app.cpp, and a change there has to be repeated
// here.
constexpr std::string_view kFullUsage =
    "usage: parubo-cli [options] [--] [DATE...]\n"
    "       parubo-cli --list-holidays YEAR[:YEAR] [options]\n"
    "\n"
    "Finds the payment business day for each due DATE, as the パルボ window does.\n"
    "A DATE is typed as in the window: eight digits yyyymmdd (20191102) or an era\n"
    "letter R, H or S (either case) and six digits yymmdd (R011102); an ISO date\n"
    "yyyy-mm-dd (2019-11-02) is taken as well.\n"
    "Each DATE is checked on its own: month-end mode and the typed-date state start\n"
    "afresh for every one.\n"
    "\n"
    "With no DATE, reads one date a line from standard input (a trailing CR is\n"
    "removed). An empty line is checked like an empty entry box and is rejected\n"
    "with 入力してください！. Of a line longer than 1024 bytes only the start is\n"
    "kept (it is rejected in any case); its message quotes at most 64 bytes, with\n"
    "control characters as \\xNN, and gives the line's length. Answers are\n"
    "written as they come, and the first failed write ends the program.\n"
    "\n"
    "Calendars:\n"
    "  window  the default: the calendar of the パルボ window, with the holiday\n"
    "          rules as they stood on 1 May 2019 applied to every year (no\n"
    "          国民の休日, no one-off holidays); its results never change\n"
    "  law     the national holidays as enacted since 1948-07-20, with substitute\n"
    "          holidays, 国民の休日 and the one-off days, under the day classes\n"
    "          of the settings; 31 December only with --year-end on\n"
    "  bank    the days a Japanese bank takes no payment: the enacted holidays,\n"
    "          Saturdays, Sundays, 1 to 3 January and 31 December, whatever the\n"
    "          settings file says; switches on the command line still apply\n"
    "The enacted holidays are checked against a published list up to 2050; later\n"
    "years follow the rules as they stand now, with the equinox days from the\n"
    "approximation formula.\n"
    "In the law and bank calendars every skipped day gets its reason line, however\n"
    "long the run of closed days.\n"
    "\n"
    "Options:\n"
    "  --calendar NAME      window (default), law or bank, as above\n"
    "  --roll next|previous pay on the first business day from the due date on\n"
    "                       (next, the default) or on the last one up to it\n"
    "                       (previous; the skipped days are listed from the due\n"
    "                       date backwards)\n"
    "  --format FORMAT      text (default): the blocks the window shows;\n"
    "                       json: JSON Lines, one object per line and resolved date,\n"
    "                       with the keys input, date, weekday, date_text, payday,\n"
    "                       payday_weekday, payday_text, skipped, reasons; a\n"
    "                       rejected date gives {\"input\": ..., \"error\": ...};\n"
    "                       csv: RFC 4180, a header row and those columns, the\n"
    "                       reasons in one field a line each, and error;\n"
    "                       ics: an iCalendar file with an all-day event on each\n"
    "                       payment day\n"
    "  --json               the same as --format json\n"
    "  --months N           resolve the date and then N-1 following months (same day,\n"
    "                       or month end when a month end was typed); a negative N\n"
    "                       steps back: --months -12 is the date and 11 months\n"
    "                       before it; 1 <= |N| <= 100000; stops quietly at the end\n"
    "                       of the calendar's range\n"
    "  --until DATE         step month by month from each date up to DATE (back\n"
    "                       when DATE is earlier); not with --months\n"
    "  --list-holidays YEAR[:YEAR]\n"
    "                       list the holidays of the calendar in those years and\n"
    "                       exit (bank adds 31 December, 2 and 3 January); takes\n"
    "                       no DATE\n"
    "  --settings FILE      read the settings from FILE, an SE.DAT-format file, as the\n"
    "                       window reads SE.DAT: a regular file only (a pipe, device\n"
    "                       or folder is refused), its first line, eight fields;\n"
    "                       never written. The defaults are 1,2,4,8,1,,,\n"
    "  --saturday on|off    Saturdays are non-business days (on) or not (off)\n"
    "  --sunday on|off      the same for Sundays\n"
    "  --holidays on|off    the same for national holidays\n"
    "  --new-year on|off    the same for 1 to 3 January\n"
    "  --year-end on|off    the same for 31 December (law and bank only)\n"
    "  --era                show years in Japanese-era notation\n"
    "  --western            show years in Western notation\n"
    "  -h, --help           show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   end of options: every later argument is a DATE\n"
    "The switches apply after --settings and after the bank preset, whatever\n"
    "their order. Options may also be written --name=VALUE.\n"
    "\n"
    "Exit status: 0 all dates resolved; 1 a date was rejected (its message goes to\n"
    "standard error; the other dates are still processed) or the output could not\n"
    "be written; 2 usage error, an unusable settings file, or a standard input that\n"
    "is closed or a folder.\n";

constexpr std::string_view kVersionLine = "parubo-cli " PARUBO_VERSION "\n";

enum class ValueKind { None, Required };

struct OptionName {
    std::string_view name;
    ValueKind value;
};

// The parser looks up every long option here before applying it, so a new one needs an entry in
// this table as well as a branch in apply_option. The value kind decides whether the following
// argument is consumed.
constexpr OptionName kOptions[] = {
    {"--help", ValueKind::None},         {"--version", ValueKind::None},      {"--json", ValueKind::None},
    {"--era", ValueKind::None},          {"--western", ValueKind::None},      {"--format", ValueKind::Required},
    {"--calendar", ValueKind::Required}, {"--roll", ValueKind::Required},     {"--months", ValueKind::Required},
    {"--until", ValueKind::Required},    {"--settings", ValueKind::Required}, {"--list-holidays", ValueKind::Required},
    {"--saturday", ValueKind::Required}, {"--sunday", ValueKind::Required},   {"--holidays", ValueKind::Required},
    {"--new-year", ValueKind::Required}, {"--year-end", ValueKind::Required},
};

std::optional<bool> parse_switch(std::string_view value) {
    if (value == "on") return true;
    if (value == "off") return false;
    return std::nullopt;
}

// The whole of `text` as a decimal number, an optional minus sign first.
std::optional<int> parse_int(std::string_view text) {
    // Seven characters are just enough for "-100000", the longest value --months takes, and keep
    // the number at 9999999 or less, which a 32-bit int holds. Longer text is refused even if it
    // is only padded with zeros.
    if (text.empty() || text.size() > 7 || text.front() == '+') return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops quietly at the first character that is no digit, so the end has to be
    // compared: "12a" would otherwise count as 12.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::optional<int> parse_months(std::string_view value) {
    auto n = parse_int(value);
    // Zero is refused because the typed date itself is counted: 1 means that date alone, 12 that
    // date and eleven later months, -12 that date and eleven earlier ones.
    if (!n || *n == 0 || *n < -kMaxMonths || *n > kMaxMonths) return std::nullopt;
    return n;
}

std::optional<int> parse_year(std::string_view text) {
    auto n = parse_int(text);
    // The length is tested apart from the value, since "02019" also parses as 2019 but is not a
    // year of four digits.
    if (!n || text.size() != 4 || *n < kFirstYear || *n > kLastYear) return std::nullopt;
    return n;
}

// YEAR or FIRST:LAST with FIRST <= LAST.
std::optional<YearRange> parse_year_range(std::string_view value) {
    const auto colon = value.find(':');
    // Without a colon substr(0, npos) is the whole value, and `last` then repeats `first`, so
    // "2019" becomes 2019 to 2019. "2019:" fails on its empty second year, and "2019:2020:2021"
    // because "2020:2021" is no number.
    const auto first = parse_year(value.substr(0, colon));
    const auto last = colon == std::string_view::npos ? first : parse_year(value.substr(colon + 1));
    if (!first || !last || *first > *last) return std::nullopt;
    return YearRange{*first, *last};
}

std::optional<OutputFormat> parse_format(std::string_view value) {
    if (value == "text") return OutputFormat::Text;
    if (value == "json") return OutputFormat::Json;
    if (value == "csv") return OutputFormat::Csv;
    if (value == "ics") return OutputFormat::Ics;
    return std::nullopt;
}

// Names match exactly, in lower case. The accepted words are spelled out again in apply_option's
// error message and in the usage texts, so a new name must be added there too.
std::optional<CalendarChoice> parse_calendar(std::string_view value) {
    if (value == "window") return CalendarChoice::Window;
    if (value == "law") return CalendarChoice::Law;
    if (value == "bank") return CalendarChoice::Bank;
    return std::nullopt;
}

std::optional<RollDirection> parse_roll(std::string_view value) {
    if (value == "next") return RollDirection::Next;
    if (value == "previous") return RollDirection::Previous;
    return std::nullopt;
}

// The value goes in unescaped, control characters included. run_cli passes the finished error
// through visible_text before writing it, and another caller that prints it would have to do
// likewise.
std::string quoted(std::string_view value) {
    std::string text;
    text.reserve(value.size() + 2);
    text += '\'';
    text += value;
    text += '\'';
    return text;
}

// What a parse of one option remembers beyond CliOptions: which options were
// given, for the checks of combinations at the end.
struct Given {
    bool months = false;
    bool until = false;
};

// Sets one option on `options`; returns an error text or "" when fine.
std::string apply_option(CliOptions& options, Given& given, std::string_view name, std::string_view value) {
    // Each option simply assigns its field, so of several that set the same one the last typed
    // wins: --json --format csv gives CSV, and --era --western gives Western years.
    if (name == "--help") {
        options.help = true;
    } else if (name == "--version") {
        options.version = true;
    } else if (name == "--json") {
        options.format = OutputFormat::Json;
    } else if (name == "--era") {
        options.year_display = kEraYears;
    } else if (name == "--western") {
        options.year_display = kWesternYears;
    } else if (name == "--format") {
        auto format = parse_format(value);
        if (!format) return "--format needs text, json, csv or ics, not " + quoted(value);
        options.format = *format;
    } else if (name == "--calendar") {
        auto calendar = parse_calendar(value);
        if (!calendar) return "--calendar needs window, law or bank, not " + quoted(value);
        options.calendar = *calendar;
    } else if (name == "--roll") {
        auto roll = parse_roll(value);
        if (!roll) return "--roll needs next or previous, not " + quoted(value);
        options.roll = *roll;
    } else if (name == "--months") {
        auto n = parse_months(value);
        if (!n) return "--months needs a whole number from 1 to 100000 or -1 to -100000, not " + quoted(value);
        options.months = *n;
        given.months = true;
    } else if (name == "--until") {
        const TypedDate until = read_typed_date_or_iso(value);
        // The date reader's own message is passed on, so the user learns what is wrong with the
        // date and not only which option was refused.
        if (!until.date) return "--until " + quoted(value) + ": " + std::string(until.message);
        options.until = until.date;
        given.until = true;
    } else if (name == "--list-holidays") {
        auto years = parse_year_range(value);
        if (!years) {
            return "--list-holidays needs YEAR or FIRST:LAST, years " + std::to_string(kFirstYear) + " to " +
                   std::to_string(kLastYear) + ", not " + quoted(value);
        }
        options.list_holidays = years;
    } else if (name == "--settings") {
        if (value.empty()) return "--settings needs a file name";
        options.settings_file = std::string(value);
    } else {
        // Whatever name has no branch above is taken for an on/off switch, and the last else
        // stores it as the year-end one. An option added to kOptions without its own branch would
        // end up there.
        auto on = parse_switch(value);
        if (!on) return std::string(name) + " needs 'on' or 'off', not " + quoted(value);
        if (name == "--saturday")
            options.saturday = on;
        else if (name == "--sunday")
            options.sunday = on;
        else if (name == "--holidays")
            options.holidays = on;
        else if (name == "--new-year")
            options.new_year = on;
        else
            options.year_end = on;
    }
    return {};
}

// Options that make no sense together, whatever their order.
std::string check_combinations(const CliOptions& options, const Given& given) {
    // Tests that the options were typed, not what they hold, so --months 1 together with --until
    // is refused as well.
    if (given.months && given.until) return "--months and --until cannot both be given";
    if (options.list_holidays) {
        if (!options.dates.empty()) return "--list-holidays takes no DATE";
        if (given.months || given.until) return "--list-holidays takes neither --months nor --until";
    }
    // Tests whether the switch is present, not its value: --year-end off is refused with the
    // window's calendar just as on is. Waiting until the end lets --calendar bank come after
    // --year-end.
    if (options.year_end && options.calendar == CalendarChoice::Window) {
        return "--year-end needs --calendar law or bank: the window's calendar has no 31 December class";
    }
    return {};
}

}  // namespace

ParsedCommandLine parse_command_line(std::span<const std::string> args) {
    CliOptions options;
    Given given;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // An empty argument counts as a date, so it is checked and rejected like an empty entry
        // box instead of being dropped. The empty test must also come before front(), which needs
        // at least one character.
        if (options_ended || arg.empty() || arg.front() != '-') {
            options.dates.emplace_back(arg);
            continue;
        }
        // Only the first "--" is swallowed; a second one arrives with options_ended set and is
        // stored as a date.
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        // The short form is not in kOptions, so it must be caught before the lookup, which would
        // call it unknown.
        if (arg == "-h") {
            options.help = true;
            continue;
        }
        std::string_view name = arg;
        // Being optional, this keeps "--settings=" apart from "--settings": the first has an empty
        // value, which apply_option refuses, while the second takes the next argument. The split
        // is at the first '=', so --settings=a=b names the file "a=b".
        std::optional<std::string_view> attached;
        if (auto eq = arg.find('='); eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            attached = arg.substr(eq + 1);
        }
        const OptionName* known = nullptr;
        for (const auto& option : kOptions) {
            if (option.name == name) known = &option;
        }
        if (!known) return {std::nullopt, "unknown option " + quoted(name)};

        std::string_view value;
        if (known->value == ValueKind::None) {
            if (attached) return {std::nullopt, "option " + quoted(name) + " takes no value"};
        } else if (attached) {
            value = *attached;
        } else if (i + 1 < args.size()) {
            // The next argument is taken whatever it looks like, which is what lets --months -12
            // work. It also means that --settings -- reads "--" as the file name and does not end
            // the options. Advancing `i` keeps the value from being parsed again as an argument.
            value = args[++i];
        } else {
            return {std::nullopt, "option " + quoted(name) + " needs a value"};
        }
        // The first bad option ends the parse, so an unknown name or a bad value is reported even
        // if --help came before it; --help and --version only skip the combination checks below.
        if (auto error = apply_option(options, given, name, value); !error.empty()) return {std::nullopt, error};
    }
    // --help and --version answer whatever else the line holds.
    if (!options.help && !options.version) {
        if (auto error = check_combinations(options, given); !error.empty()) return {std::nullopt, error};
    }
    return {std::move(options), {}};
}

std::string_view short_usage() { return kShortUsage; }
std::string_view full_usage() { return kFullUsage; }
std::string_view version_line() { return kVersionLine; }

// For window, law and bank this gives back the word parse_calendar accepts, so the two have to
// change together. The view is of a string literal and stays valid for the whole run.
std::string_view calendar_name(CalendarChoice calendar) {
    switch (calendar) {
        case CalendarChoice::Law: return "law";
        case CalendarChoice::Bank: return "bank";
        case CalendarChoice::Window: break;
    }
    return "window";
}

std::string_view roll_name(RollDirection roll) { return roll == RollDirection::Previous ? "previous" : "next"; }

}  // namespace parubo::cli
