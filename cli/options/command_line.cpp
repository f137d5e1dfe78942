/*
 * Turns the program's arguments into a CliOptions or one error text. parse_command_line walks them
 * once: dates are collected, and each option is looked up in kOptions to learn whether it takes a
 * value, then stored by apply_option, which tries the calendar-data handler first, the arithmetic
 * one second and its own branches last. The first error ends the parse. What the stored values
 * cannot tell, such as whether --months 1 was typed or is the default, is kept in Given.
 * Combinations are checked after the last argument, so the order of the options does not matter to
 * them.
 */
#include "command_line.h"

#include <charconv>
#include <cstdlib>

#include "calendar_data_options.h"
#include "cli_dates.h"
#include "calendar/business_day_arithmetic.h"
#include "escaping.h"
#include "typed_dates/typed_date.h"
#include "window/module1.h"

namespace parubo::cli {
namespace {

// Required takes the text after '=' or else the whole next argument; None refuses even an empty
// text after '='.
enum class ValueKind { None, Required };

struct OptionName {
    std::string_view name;
    ValueKind value;
};

// A name must stand here to be accepted at all. One that no handler names ends in the on/off
// branch of apply_option and sets year_end there, so a new entry needs its own branch as well.
constexpr OptionName kOptions[] = {
    {"--help", ValueKind::None},         {"--version", ValueKind::None},      {"--json", ValueKind::None},
    {"--era", ValueKind::None},          {"--western", ValueKind::None},      {"--format", ValueKind::Required},
    {"--calendar", ValueKind::Required}, {"--roll", ValueKind::Required},     {"--months", ValueKind::Required},
    {"--until", ValueKind::Required},    {"--settings", ValueKind::Required}, {"--list-holidays", ValueKind::Required},
    {"--saturday", ValueKind::Required}, {"--sunday", ValueKind::Required},   {"--holidays", ValueKind::Required},
    {"--new-year", ValueKind::Required}, {"--year-end", ValueKind::Required},
    {"--closed", ValueKind::Required},   {"--holidays-csv", ValueKind::Required}, {"--bom", ValueKind::None},
    // Business-day arithmetic and schedule stepping (arithmetic_options.cpp).
    {"--business-days", ValueKind::Required}, {"--count-to", ValueKind::Required}, {"--nth", ValueKind::Required},
    {"--step", ValueKind::Required},          {"--skipped-days", ValueKind::None},
    {"--fields", ValueKind::Required},
};

// Compared before the value is read as a number or a date, so the word never reaches those
// parsers.
constexpr std::string_view kPerLine = "per-line";

// What --fields can ask for, in the order its error message lists the names. A Field left out here
// cannot be selected.
constexpr Field kFields[] = {Field::Input,        Field::Date,       Field::Weekday, Field::DateText,
                             Field::Payday,       Field::PaydayWeekday, Field::PaydayText, Field::Skipped,
                             Field::BusinessDays, Field::CountTo,    Field::Error,   Field::Projected};

// The match is exact, so "ON" or "1" gives nullopt and the caller words the error.
std::optional<bool> parse_switch(std::string_view value) {
    if (value == "on") return true;
    if (value == "off") return false;
    return std::nullopt;
}

// The whole of `text` as a decimal number, an optional minus sign first.
std::optional<int> parse_int(std::string_view text) {
    // Seven characters, the minus sign included, hold at most 9999999, which keeps the number well
    // inside int. Leading zeros count too: "0000012" is read as 12, "00000012" is refused.
    if (text.empty() || text.size() > 7 || text.front() == '+') return std::nullopt;
    int n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // from_chars stops at the first character that is no digit: "12x" yields 12 with `end` on the
    // x. Comparing `end` with the end of the text refuses such a tail.
    if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return n;
}

std::optional<int> parse_months(std::string_view value) {
    auto n = parse_int(value);
    // Zero is refused because the count includes the typed date itself: 1 and -1 both mean that
    // date alone. The longest value allowed, -100000, just fits the seven characters of parse_int.
    if (!n || *n == 0 || *n < -kMaxMonths || *n > kMaxMonths) return std::nullopt;
    return n;
}

std::optional<int> parse_year(std::string_view text) {
    auto n = parse_int(text);
    // The length is tested on the text, since a number has lost its leading zeros: "02019" would
    // otherwise pass as 2019.
    if (!n || text.size() != 4 || *n < kFirstYear || *n > kLastYear) return std::nullopt;
    return n;
}

// YEAR or FIRST:LAST with FIRST <= LAST.
std::optional<YearRange> parse_year_range(std::string_view value) {
    const auto colon = value.find(':');
    // Without a colon substr(0, npos) is the whole value, and `last` copies `first`: "2019"
    // becomes 2019 to 2019. "2019:" leaves an empty second half, which parse_int refuses.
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

// calendar_name is the reverse of this, so a new calendar needs its spelling in both.
std::optional<CalendarChoice> parse_calendar(std::string_view value) {
    if (value == "window") return CalendarChoice::Window;
    if (value == "law") return CalendarChoice::Law;
    if (value == "bank") return CalendarChoice::Bank;
    if (value == "government") return CalendarChoice::Government;
    return std::nullopt;
}

// roll_name gives the same spellings back; keep the two in step.
std::optional<RollDirection> parse_roll(std::string_view value) {
    if (value == "next") return RollDirection::Next;
    if (value == "previous") return RollDirection::Previous;
    if (value == "modified-following") return RollDirection::ModifiedFollowing;
    if (value == "modified-preceding") return RollDirection::ModifiedPreceding;
    return std::nullopt;
}

// A value as a message quotes it: in single quotes, cut short and with the
// characters that could upset a terminal escaped, as a rejected date is.
std::string quoted(std::string_view value) { return '\'' + echo_text(value, value.size()) + '\''; }

// ---- Business-day arithmetic and schedule stepping ----

bool is_arithmetic_option(std::string_view name) {
    // Sends these names to apply_arithmetic_option, whose last branch takes whatever has no branch
    // of its own as --skipped-days. A name added here needs a branch there.
    return name == "--business-days" || name == "--count-to" || name == "--nth" || name == "--step" ||
           name == "--skipped-days";
}

// Zero is a real answer for --business-days but not for --nth, hence the flag. The limits are the
// same in both directions.
std::optional<int> parse_offset(std::string_view value, bool zero_allowed) {
    auto n = parse_int(value);
    if (!n || (*n == 0 && !zero_allowed) || *n < -kMaxBusinessDayOffset || *n > kMaxBusinessDayOffset) {
        return std::nullopt;
    }
    return n;
}

// Returns an empty text when the option was stored. A repeated option replaces its earlier value,
// also when one is a fixed value and the other per-line.
std::string apply_arithmetic_option(CliOptions& options, std::string_view name, std::string_view value) {
    const std::string limit = std::to_string(kMaxBusinessDayOffset);
    if ((name == "--business-days" || name == "--count-to") && value == kPerLine) {
        const auto asked = name == "--business-days" ? PerLineQuestion::BusinessDays : PerLineQuestion::CountTo;
        // per_line has room for one question, so the second would overwrite the first and the
        // checks at the end could no longer see the clash. It has to be caught here.
        if (options.per_line != PerLineQuestion::None && options.per_line != asked) {
            return "--business-days per-line and --count-to per-line ask different questions: give one of them";
        }
        options.per_line = asked;
        if (name == "--business-days") {
            // Drops the number of an earlier --business-days, so that a fixed N and a per-line one
            // are never both set.
            options.business_days.reset();
        } else {
            options.count_to.reset();
        }
    } else if (name == "--business-days") {
        auto n = parse_offset(value, true);
        if (!n) return "--business-days needs a whole number from -" + limit + " to " + limit + ", not " + quoted(value);
        options.business_days = n;
        // The other direction: "--business-days per-line --business-days 5" ends as a plain 5. A
        // pending per-line --count-to is left alone, so that check_arithmetic_combinations still
        // counts two questions.
        if (options.per_line == PerLineQuestion::BusinessDays) options.per_line = PerLineQuestion::None;
    } else if (name == "--count-to") {
        const TypedDate to = read_cli_date(value);  // every form a due date takes
        if (!to.date) return "--count-to " + quoted(value) + ": " + std::string(to.message);
        options.count_to = to.date;
        if (options.per_line == PerLineQuestion::CountTo) options.per_line = PerLineQuestion::None;
    } else if (name == "--nth") {
        auto n = parse_offset(value, false);
        // parse_offset has already refused 0 and anything beyond the general limit; this narrows
        // it to the days a month can have. The test of `n` comes first because `*n` needs a value.
        if (!n || std::abs(*n) > 31) return "--nth needs a whole number from 1 to 31 or -1 to -31, not " + quoted(value);
        options.nth = n;
    } else if (name == "--step") {
        if (value == "due-day") {
            options.step = StepRule::DueDay;
        } else if (value == "window") {
            options.step = StepRule::Window;
        } else {
            return "--step needs due-day or window, not " + quoted(value);
        }
    } else {
        // Reached for --skipped-days alone, the one name of is_arithmetic_option without a branch
        // above.
        options.skipped_days = true;
    }
    return {};
}

// What the combination checks of the arithmetic need to know beyond the
// options' values.
struct ArithmeticGiven {
    bool schedule = false;  // --months or --until
    bool roll = false;
    bool step = false;
};

// The arithmetic options that make no sense together or with others. Sets
// nothing; the structured output they imply is set by the caller.
std::string check_arithmetic_combinations(const CliOptions& options, const ArithmeticGiven& given) {
    // Each question counts once, whether fixed or per line: --business-days 5 with --nth 1 gives 2
    // and is refused.
    const int questions = int{asks_business_days(options)} + int{asks_count(options)} + int{options.nth.has_value()};
    if (questions > 1) return "--business-days, --count-to and --nth ask different questions: give one of them";
    if (options.list_holidays && (questions > 0 || given.step || options.skipped_days)) {
        return "--list-holidays takes none of --business-days, --count-to, --nth, --step and --skipped-days";
    }
    // StepRule::DueDay is also the default, so the value cannot show that --step was typed; the
    // flag can.
    if (given.step && !given.schedule) return "--step needs --months or --until";
    // With N = 0 the roll still decides the day, so that pair is allowed. A per-line N leaves
    // business_days empty and is caught further down.
    if (given.roll && options.business_days && *options.business_days != 0) {
        return "--roll applies to --business-days 0 only: N business days on are counted from the date itself";
    }
    if (given.roll && (options.count_to || options.nth)) return "--roll cannot be given with --count-to or --nth";
    if (given.roll && options.per_line != PerLineQuestion::None) {
        return "--roll cannot be given with a question per line";
    }
    if (options.count_to && options.format == OutputFormat::Ics) {
        return "--count-to gives counts, not days: use --format text, json or csv";
    }
    // Covers both per-line questions, while the check before it sees only a fixed --count-to. A
    // fixed --business-days or --nth may go with ics.
    if (options.per_line != PerLineQuestion::None && options.format == OutputFormat::Ics) {
        return "a question per line needs --format text, json or csv";
    }
    return {};
}

// --fields: names from kFields, separated by commas, each at most once.
std::string parse_fields(std::string_view value, std::vector<Field>& fields) {
    // A second --fields replaces the first list, so the test for repeated names looks within one
    // value only.
    fields.clear();
    std::string_view rest = value;
    for (;;) {
        const auto comma = rest.find(',');
        // Takes the piece up to the next comma, or all that is left when there is none. "a,b"
        // gives "a", then "b"; a trailing comma gives an empty last piece, which is looked up like
        // any other name.
        const std::string_view name = rest.substr(0, comma);
        const Field* found = nullptr;
        for (const Field& f : kFields) {
            if (field_name(f) == name) found = &f;
        }
        if (!found) {
            // Built from kFields, so the message cannot drift from what is accepted.
            std::string known;
            for (const Field f : kFields) {
                if (!known.empty()) known += ',';
                known += field_name(f);
            }
            return "--fields takes names from " + known + ", separated by commas, not " + quoted(name);
        }
        for (const Field f : fields) {
            if (f == *found) return "--fields names " + quoted(name) + " twice";
        }
        fields.push_back(*found);
        // Must come before the prefix is removed: npos + 1 wraps to 0, nothing would be cut off,
        // and the last name would be met again and reported as given twice.
        if (comma == std::string_view::npos) return {};
        rest.remove_prefix(comma + 1);
    }
}

// What a parse of one option remembers beyond CliOptions: which options were
// given, for the checks of combinations at the end.
struct Given {
    bool months = false;
    bool until = false;
    bool roll = false;
    bool step = false;
    // Typed by the user, unlike CliOptions::skipped_days, which parse_command_line also turns on
    // for the questions and the modified rolls.
    bool skipped_days = false;
};

// Sets one option on `options`; returns an error text or "" when fine.
std::string apply_option(CliOptions& options, Given& given, std::string_view name, std::string_view value) {
    // A result that holds a value means the option was dealt with there, and an empty text in it
    // means success. nullopt passes the option on to the branches below.
    if (auto error = apply_calendar_data_option(options, name, value)) return *error;
    if (is_arithmetic_option(name)) {
        given.step = given.step || name == "--step";
        given.skipped_days = given.skipped_days || name == "--skipped-days";
        return apply_arithmetic_option(options, name, value);
    }
    if (name == "--help") {
        options.help = true;
    } else if (name == "--version") {
        options.version = true;
    } else if (name == "--json") {
        // Shares its slot with --format, so the later of the two wins; --era and --western share
        // theirs in the same way.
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
        if (!roll) {
            return "--roll needs next, previous, modified-following or modified-preceding, not " + quoted(value);
        }
        options.roll = *roll;
        // --roll next equals the default, so the flag is the only trace that it was typed.
        given.roll = true;
    } else if (name == "--months") {
        auto n = parse_months(value);
        if (!n) return "--months needs a whole number from 1 to 100000 or -1 to -100000, not " + quoted(value);
        options.months = *n;
        // --months 1 leaves the default value in place; the checks against --until and --step go
        // by this flag.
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
    } else if (name == "--fields") {
        return parse_fields(value, options.fields);
    } else if (name == "--settings") {
        // Reached by "--settings=" as well as by an empty argument after --settings.
        if (value.empty()) return "--settings needs a file name";
        // Copied because `value` only points into the arguments, which the options may outlive.
        options.settings_file = std::string(value);
    } else {
        // What is left are the on/off switches. They are stored as optionals because "off" differs
        // from not given, which keeps what the settings or the preset say.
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
    // Tested by the flags, as options.months is never empty.
    if (given.months && given.until) return "--months and --until cannot both be given";
    if (options.list_holidays) {
        if (!options.dates.empty()) return "--list-holidays takes no DATE";
        if (given.months || given.until) return "--list-holidays takes neither --months nor --until";
    }
    if (auto error = check_arithmetic_combinations(options, {given.months || given.until, given.roll, given.step});
        !error.empty()) {
        return error;
    }
    if (!options.fields.empty()) {
        if (options.list_holidays) return "--fields applies to due dates, not to --list-holidays";
        // By now `format` is final, so --fields may stand before --format on the line.
        if (options.format != OutputFormat::Csv && options.format != OutputFormat::Json) {
            return "--fields needs --format csv or json";
        }
        // Asks the flag and not options.skipped_days, which a question sets by itself; otherwise
        // --fields with --business-days 5 would be refused.
        if (given.skipped_days) return "--fields leaves out the skipped days: give --fields or --skipped-days";
    }
    // year_end holds a value after "off" too, so either setting is refused with the window's
    // calendar.
    if (options.year_end && options.calendar == CalendarChoice::Window) {
        return "--year-end needs --calendar bank, law or government: the window's calendar has no year-end class";
    }
    return check_calendar_data_options(options);
}

}  // namespace

// On success `error` is empty; on failure `options` is nullopt, and nothing of what was read so
// far is handed out.
ParsedCommandLine parse_command_line(std::span<const std::string> args) {
    CliOptions options;
    Given given;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        // The empty test guards front() and makes an empty argument a date. Before "--" a lone "-"
        // counts as an option and is reported as unknown.
        if (options_ended || arg.empty() || arg.front() != '-') {
            options.dates.emplace_back(arg);
            continue;
        }
        // The marker itself is dropped; a second "--" after it is taken as a date.
        if (arg == "--") {
            options_ended = true;
            continue;
        }
        // The short form is not in kOptions, so "-h=x" is an unknown option.
        if (arg == "-h") {
            options.help = true;
            continue;
        }
        std::string_view name = arg;
        std::optional<std::string_view> attached;
        // Splits at the first '=' only, so a value may contain more of them: "--settings=a=b"
        // names the file "a=b".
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
            // `attached` is set even for "--json=", so an empty value is refused as well.
            if (attached) return {std::nullopt, "option " + quoted(name) + " takes no value"};
        } else if (attached) {
            value = *attached;
        } else if (i + 1 < args.size()) {
            // The next argument is taken as it stands, dash or not, which lets "--months -12"
            // work. Advancing `i` keeps it from being read again as an option or a date.
            value = args[++i];
        } else {
            return {std::nullopt, "option " + quoted(name) + " needs a value"};
        }
        if (auto error = apply_option(options, given, name, value); !error.empty()) return {std::nullopt, error};
    }
    // Presence counts here, not the number, so --business-days 0 turns the skipped days on too.
    // This comes after the loop because a later option can still replace the roll or a question.
    options.skipped_days = options.skipped_days || options.business_days || options.count_to || options.nth ||
                           options.per_line != PerLineQuestion::None ||
                           options.roll == RollDirection::ModifiedFollowing ||
                           options.roll == RollDirection::ModifiedPreceding;
    // --help and --version answer whatever else the line holds.
    if (!options.help && !options.version) {
        // Skipped for --help and --version, but a malformed option has already ended the loop:
        // "--help --months x" is still an error.
        if (auto error = check_combinations(options, given); !error.empty()) return {std::nullopt, error};
    }
    return {std::move(options), {}};
}

// Shares parse_offset with the option, so an N taken from an input line obeys the same limits, 0
// included.
std::optional<int> parse_business_days(std::string_view text) { return parse_offset(text, true); }

bool asks_business_days(const CliOptions& options) {
    // Tests whether a number is present, not its value, so an N of 0 still counts as asked.
    return options.business_days || options.per_line == PerLineQuestion::BusinessDays;
}

bool asks_count(const CliOptions& options) { return options.count_to || options.per_line == PerLineQuestion::CountTo; }

std::string_view calendar_name(CalendarChoice calendar) {
    // There is no default label, so a compiler that checks enum switches can point out a new
    // calendar without a name. Window leaves the switch and gets its name from the last return.
    switch (calendar) {
        case CalendarChoice::Law: return "law";
        case CalendarChoice::Bank: return "bank";
        case CalendarChoice::Government: return "government";
        case CalendarChoice::Window: break;
    }
    return "window";
}

std::string_view roll_name(RollDirection roll) {
    // Next leaves the switch and is named below it, as Window is in calendar_name.
    switch (roll) {
        case RollDirection::Previous: return "previous";
        case RollDirection::ModifiedFollowing: return "modified-following";
        case RollDirection::ModifiedPreceding: return "modified-preceding";
        case RollDirection::Next: break;
    }
    return "next";
}

}  // namespace parubo::cli
