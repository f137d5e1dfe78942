#include "command_line.h"

#include <charconv>

#include "module1.h"

namespace parubo::cli {
namespace {

constexpr std::string_view kShortUsage =
    "usage: parubo-cli [--json] [--months N] [--settings FILE] [--saturday on|off]\n"
    "                  [--sunday on|off] [--holidays on|off] [--new-year on|off]\n"
    "                  [--era | --western] [--] [DATE...]\n"
    "Try 'parubo-cli --help' for more information.\n";

constexpr std::string_view kFullUsage =
    "usage: parubo-cli [options] [--] [DATE...]\n"
    "\n"
    "Finds the payment business day for each due DATE, as the パルボ window does.\n"
    "A DATE is typed as in the window: eight digits yyyymmdd (20191102) or an era\n"
    "letter R, H or S (either case) and six digits yymmdd (R011102).\n"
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
    "Options:\n"
    "  --json               one JSON object per line and resolved date, with the keys\n"
    "                       input, date, weekday, date_text, payday, payday_weekday,\n"
    "                       payday_text, skipped, reasons; a rejected date gives\n"
    "                       {\"input\": ..., \"error\": ...}\n"
    "  --months N           resolve the date and then N-1 following months (same day,\n"
    "                       or month end when a month end was typed); 1 <= N <= 100000;\n"
    "                       stops quietly at the end of the calendar's range\n"
    "  --settings FILE      read the settings from FILE, an SE.DAT-format file, as the\n"
    "                       window reads SE.DAT: a regular file only (a pipe, device\n"
    "                       or folder is refused), its first line, eight fields;\n"
    "                       never written. The defaults are 1,2,4,8,1,,,\n"
    "  --saturday on|off    Saturdays are non-business days (on) or not (off)\n"
    "  --sunday on|off      the same for Sundays\n"
    "  --holidays on|off    the same for national holidays\n"
    "  --new-year on|off    the same for 1 to 3 January\n"
    "  --era                show years in Japanese-era notation\n"
    "  --western            show years in Western notation\n"
    "  -h, --help           show this help and exit\n"
    "  --                   end of options: every later argument is a DATE\n"
    "The switches apply after --settings, whatever their order. Options may also\n"
    "be written --name=VALUE.\n"
    "\n"
    "Exit status: 0 all dates resolved; 1 a date was rejected (its message goes to\n"
    "standard error; the other dates are still processed) or the output could not\n"
    "be written; 2 usage error, an unusable settings file, or a standard input that\n"
    "is closed or a folder.\n";

enum class ValueKind { None, Required };

struct OptionName {
    std::string_view name;
    ValueKind value;
};

constexpr OptionName kOptions[] = {
    {"--help", ValueKind::None},         {"--json", ValueKind::None},       {"--era", ValueKind::None},
    {"--western", ValueKind::None},      {"--months", ValueKind::Required}, {"--settings", ValueKind::Required},
    {"--saturday", ValueKind::Required}, {"--sunday", ValueKind::Required}, {"--holidays", ValueKind::Required},
    {"--new-year", ValueKind::Required},
};

std::optional<bool> parse_switch(std::string_view value) {
    if (value == "on") return true;
    if (value == "off") return false;
    return std::nullopt;
}

// Whole decimal number from 1 to kMaxMonths, digits only.
std::optional<int> parse_months(std::string_view value) {
    if (value.empty() || value.size() > 6) return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc{} || end != value.data() + value.size()) return std::nullopt;
    if (value.front() == '-' || n < 1 || n > kMaxMonths) return std::nullopt;
    return n;
}

// Sets one option on `options`; returns an error text or "" when fine.
std::string apply_option(CliOptions& options, std::string_view name, std::string_view value) {
    if (name == "--help") {
        options.help = true;
    } else if (name == "--json") {
        options.json = true;
    } else if (name == "--era") {
        options.year_display = kEraYears;
    } else if (name == "--western") {
        options.year_display = kWesternYears;
    } else if (name == "--months") {
        auto n = parse_months(value);
        if (!n) return "--months needs a whole number from 1 to 100000, not '" + std::string(value) + "'";
        options.months = *n;
    } else if (name == "--settings") {
        if (value.empty()) return "--settings needs a file name";
        options.settings_file = std::string(value);
    } else {
        auto on = parse_switch(value);
        if (!on) return std::string(name) + " needs 'on' or 'off', not '" + std::string(value) + "'";
        if (name == "--saturday")
            options.saturday = on;
        else if (name == "--sunday")
            options.sunday = on;
        else if (name == "--holidays")
            options.holidays = on;
        else
            options.new_year = on;
    }
    return {};
}

}  // namespace

ParsedCommandLine parse_command_line(std::span<const std::string> args) {
    CliOptions options;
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
        if (!known) return {std::nullopt, "unknown option '" + std::string(name) + "'"};

        std::string_view value;
        if (known->value == ValueKind::None) {
            if (attached) return {std::nullopt, "option '" + std::string(name) + "' takes no value"};
        } else if (attached) {
            value = *attached;
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return {std::nullopt, "option '" + std::string(name) + "' needs a value"};
        }
        if (auto error = apply_option(options, name, value); !error.empty()) return {std::nullopt, error};
    }
    return {std::move(options), {}};
}

std::string_view short_usage() { return kShortUsage; }
std::string_view full_usage() { return kFullUsage; }

}  // namespace parubo::cli
