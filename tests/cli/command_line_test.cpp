/*
 * Checks the command-line parser on its own: argument vectors go in, and either a set of options
 * or an error text comes back, with no date resolved and no output written. Two tables drive most
 * of it. Accepted lines are reduced to a comparable value and matched as a whole, while refused
 * lines are matched on a part of their message. A last test covers the two flags that answer
 * whatever else is typed, and the version text.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "command_line.h"

namespace {

using namespace parubo::cli;
using parubo::Date;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

// The vector starts with the first real argument; no program name goes in front.
ParsedCommandLine parse(const std::vector<std::string>& args) { return parse_command_line(args); }

// The options that decide what a run does, as one comparable value.
struct Decided {
    // The initial values here are what the parser must give for options not typed, so a case names
    // only what differs: {"20191102"} alone must yield Bank, Next, Text and 1 month.
    CalendarChoice calendar = CalendarChoice::Bank;
    RollDirection roll = RollDirection::Next;
    OutputFormat format = OutputFormat::Text;
    int months = 1;
    std::optional<Date> until{};
    // Both ends belong to the value, so a single year is a range with equal ends: "2019" gives
    // {2019, 2019}.
    std::optional<YearRange> list_holidays{};
    // Empty means the option was not typed, which differs from a typed "off" (false).
    std::optional<bool> year_end{};
    std::vector<std::string> dates{};
    // Compares every field, so a field added to this struct joins the check by itself, but
    // decided() must fill it too.
    bool operator==(const Decided&) const = default;
};

// Values are matched to fields by position, so their order must follow Decided. One left off the
// end would compile and keep its default, hiding what the parser set.
Decided decided(const CliOptions& o) {
    return {o.calendar, o.roll, o.format, o.months, o.until, o.list_holidays, o.year_end, o.dates};
}

Date ymd(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

TEST(CommandLine, AcceptedLines) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        Decided expected;
    };
    // Both spellings, "--name value" and "--name=value", are covered. A value may begin with a
    // minus: "-12" after --months is its value, not an option. The three --until forms must all
    // reach 2020-03-31; in R020331, Reiwa year 2 is 2020.
    const std::vector<Case> cases = {
        {"defaults", {"20191102"}, {.dates = {"20191102"}}},
        {"window calendar", {"--calendar", "window", "1"}, {.calendar = CalendarChoice::Window, .dates = {"1"}}},
        {"json is format json", {"--json", "1"}, {.format = OutputFormat::Json, .dates = {"1"}}},
        {"last format wins", {"--json", "--format=csv", "1"}, {.format = OutputFormat::Csv, .dates = {"1"}}},
        {"ics", {"--format", "ics", "1"}, {.format = OutputFormat::Ics, .dates = {"1"}}},
        {"law calendar, previous roll",
         {"--calendar", "law", "--roll", "previous", "1"},
         {.calendar = CalendarChoice::Law, .roll = RollDirection::Previous, .dates = {"1"}}},
        {"bank with year end off",
         {"--year-end=off", "--calendar=bank", "1"},
         {.calendar = CalendarChoice::Bank, .year_end = false, .dates = {"1"}}},
        {"negative months", {"--months", "-12", "1"}, {.months = -12, .dates = {"1"}}},
        {"largest months back", {"--months=-100000", "1"}, {.months = -100000, .dates = {"1"}}},
        {"until, ISO form", {"--until", "2020-03-31", "1"}, {.until = ymd(2020, 3, 31), .dates = {"1"}}},
        {"until, era form", {"--until=R020331", "1"}, {.until = ymd(2020, 3, 31), .dates = {"1"}}},
        {"until, eight digits", {"--until", "20200331", "1"}, {.until = ymd(2020, 3, 31), .dates = {"1"}}},
        {"one year listed", {"--list-holidays", "2019"}, {.list_holidays = YearRange{2019, 2019}}},
        {"years listed", {"--list-holidays=1948:2050"}, {.list_holidays = YearRange{1948, 2050}}},
        {"ISO date argument kept as typed", {"2019-11-02"}, {.dates = {"2019-11-02"}}},
    };
    for (const auto& c : cases) {
        auto parsed = parse(c.args);
        // Must be an ASSERT, because the next line dereferences the options; a refused line
        // therefore ends the test and leaves later cases unrun.
        ASSERT_TRUE(parsed.options) << c.name << ": " << parsed.error;
        EXPECT_EQ(decided(*parsed.options), c.expected) << c.name;
    }
}

TEST(CommandLine, UsageErrorsSayWhatIsWrong) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string error_part;
    };
    // Several cases sit just past a limit: -100001 where -100000 is accepted above, and 1872 where
    // the years begin at 1873. The pair --months and --until is tried in both orders, so the
    // refusal can't depend on which comes first.
    const std::vector<Case> cases = {
        {"unknown format", {"--format", "xml"}, "--format needs text, json, csv or ics, not 'xml'"},
        {"unknown calendar", {"--calendar=bank2"}, "--calendar needs bank, law, government or window"},
        {"unknown roll", {"--roll", "back"}, "--roll needs next, previous, modified-following or modified-preceding"},
        {"months zero", {"--months", "0"}, "--months needs"},
        {"months too far back", {"--months", "-100001"}, "--months needs"},
        {"months with plus", {"--months", "+3"}, "--months needs"},
        {"months with minus zero", {"--months", "-0"}, "--months needs"},
        {"months and until", {"--months", "3", "--until", "20200101", "1"}, "--months and --until"},
        {"until and months", {"--until", "20200101", "--months=3", "1"}, "--months and --until"},
        {"until not a day", {"--until", "2019-02-29"}, "--until '2019-02-29': 月日不正！"},
        {"until Reiwa too early", {"--until", "R010430"}, "令和はR010501からです！"},
        {"until empty", {"--until="}, "入力してください！"},
        {"list one short year", {"--list-holidays", "201"}, "--list-holidays needs YEAR or FIRST:LAST"},
        {"list backwards", {"--list-holidays", "2020:2019"}, "--list-holidays needs"},
        {"list before the range", {"--list-holidays", "1872"}, "years 1873 to 9998"},
        {"list open end", {"--list-holidays", "2019:"}, "--list-holidays needs"},
        {"list with a date", {"--list-holidays", "2019", "20191102"}, "--list-holidays takes no DATE"},
        {"list with months", {"--list-holidays", "2019", "--months", "2"}, "neither --months nor --until"},
        {"year end in the window",
         {"--calendar", "window", "--year-end", "on", "1"},
         "--year-end needs --calendar bank, law or government"},
        {"year end bad value", {"--calendar=law", "--year-end", "yes"}, "--year-end needs 'on' or 'off'"},
        {"version takes no value", {"--version=1"}, "option '--version' takes no value"},
    };
    for (const auto& c : cases) {
        auto parsed = parse(c.args);
        EXPECT_FALSE(parsed.options) << c.name;
        // Looks for the part anywhere in the message, so wording around it may change without
        // breaking the case.
        EXPECT_NE(parsed.error.find(c.error_part), std::string::npos) << c.name << ": " << parsed.error;
    }
}

// --help and --version answer even when the rest of the line would not do.
TEST(CommandLine, HelpAndVersionWinOverCombinationErrors) {
    // The arguments after the flag are a pair refused on their own, as "months and until" shows
    // above, so getting options back proves that the flag wins.
    for (const auto& flag : {"--help", "--version"}) {
        auto parsed = parse({flag, "--months", "2", "--until", "20200101"});
        ASSERT_TRUE(parsed.options) << flag << ": " << parsed.error;
    }
    // The version comes from the project, through the build.
    EXPECT_EQ(version_line(), "parubo-cli " PARUBO_VERSION "\n");
}

}  // namespace
