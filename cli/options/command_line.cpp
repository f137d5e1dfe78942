#include "command_line.h"

#include <charconv>

#include "calendar_data_options.h"
#include "cli_dates.h"
#include "escaping.h"
#include "typed_dates/typed_date.h"
#include "window/module1.h"

namespace parubo::cli {
namespace {

enum class ValueKind { None, Required };

struct OptionName {
    std::string_view name;
    ValueKind value;
};

constexpr OptionName kOptions[] = {
    {"--help", ValueKind::None},         {"--version", ValueKind::None},      {"--json", ValueKind::None},
    {"--era", ValueKind::None},          {"--western", ValueKind::None},      {"--format", ValueKind::Required},
    {"--calendar", ValueKind::Required}, {"--roll", ValueKind::Required},     {"--months", ValueKind::Required},
    {"--until", ValueKind::Required},    {"--settings", ValueKind::Required}, {"--list-holidays", ValueKind::Required},
    {"--saturday", ValueKind::Required}, {"--sunday", ValueKind::Required},   {"--holidays", ValueKind::Required},
    {"--new-year", ValueKind::Required}, {"--year-end", ValueKind::Required},
    {"--closed", ValueKind::Required},   {"--holidays-csv", ValueKind::Required}, {"--bom", ValueKind::None},
};

std::optional<bool> parse_switch(std::string_view value) {
    if (value == "on") return true;
    if (value == "off") return false;
    return std::nullopt;
}

// The whole of `text` as a decimal number, an optional minus sign first.
std::optional<int> parse_int(std::string_view text) {
    if (text.empty() || text.size() > 7 || text.front() == '+') return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::optional<int> parse_months(std::string_view value) {
    auto n = parse_int(value);
    if (!n || *n == 0 || *n < -kMaxMonths || *n > kMaxMonths) return std::nullopt;
    return n;
}

std::optional<int> parse_year(std::string_view text) {
    auto n = parse_int(text);
    if (!n || text.size() != 4 || *n < kFirstYear || *n > kLastYear) return std::nullopt;
    return n;
}

// YEAR or FIRST:LAST with FIRST <= LAST.
std::optional<YearRange> parse_year_range(std::string_view value) {
    const auto colon = value.find(':');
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

std::optional<CalendarChoice> parse_calendar(std::string_view value) {
    if (value == "window") return CalendarChoice::Window;
    if (value == "law") return CalendarChoice::Law;
    if (value == "bank") return CalendarChoice::Bank;
    if (value == "government") return CalendarChoice::Government;
    return std::nullopt;
}

std::optional<RollDirection> parse_roll(std::string_view value) {
    if (value == "next") return RollDirection::Next;
    if (value == "previous") return RollDirection::Previous;
    return std::nullopt;
}

// A value as a message quotes it: in single quotes, cut short and with the
// characters that could upset a terminal escaped, as a rejected date is.
std::string quoted(std::string_view value) { return '\'' + echo_text(value, value.size()) + '\''; }

// What a parse of one option remembers beyond CliOptions: which options were
// given, for the checks of combinations at the end.
struct Given {
    bool months = false;
    bool until = false;
};

// Sets one option on `options`; returns an error text or "" when fine.
std::string apply_option(CliOptions& options, Given& given, std::string_view name, std::string_view value) {
    if (auto error = apply_calendar_data_option(options, name, value)) return *error;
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
        if (!calendar) return "--calendar needs bank, law, government or window, not " + quoted(value);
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
        const TypedDate until = read_cli_date(value);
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
    if (given.months && given.until) return "--months and --until cannot both be given";
    if (options.list_holidays) {
        if (!options.dates.empty()) return "--list-holidays takes no DATE";
        if (given.months || given.until) return "--list-holidays takes neither --months nor --until";
    }
    if (options.year_end && options.calendar == CalendarChoice::Window) {
        return "--year-end needs --calendar bank, law or government: the window's calendar has no year-end class";
    }
    return check_calendar_data_options(options);
}

}  // namespace

ParsedCommandLine parse_command_line(std::span<const std::string> args) {
    CliOptions options;
    Given given;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (options_ended || arg.empty() || arg.front() != '-') {
            options.dates.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        if (arg == "-h") {
            options.help = true;
            continue;
        }
        std::string_view name = arg;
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
            value = args[++i];
        } else {
            return {std::nullopt, "option " + quoted(name) + " needs a value"};
        }
        if (auto error = apply_option(options, given, name, value); !error.empty()) return {std::nullopt, error};
    }
    // --help and --version answer whatever else the line holds.
    if (!options.help && !options.version) {
        if (auto error = check_combinations(options, given); !error.empty()) return {std::nullopt, error};
    }
    return {std::move(options), {}};
}

std::string_view calendar_name(CalendarChoice calendar) {
    switch (calendar) {
        case CalendarChoice::Law: return "law";
        case CalendarChoice::Bank: return "bank";
        case CalendarChoice::Government: return "government";
        case CalendarChoice::Window: break;
    }
    return "window";
}

std::string_view roll_name(RollDirection roll) { return roll == RollDirection::Previous ? "previous" : "next"; }

}  // namespace parubo::cli
