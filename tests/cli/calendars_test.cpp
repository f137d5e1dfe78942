// parubo-cli's calendars, roll directions, month ranges, holiday listings and
// output formats, run in-process.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli_app.h"
#include "cli_test_support.h"

namespace {

using parubo::cli::run_cli;

using parubo::cli::test::CliRun;
using parubo::cli::test::lines_of;
using parubo::cli::test::run;

// The value of a string key in each JSON line.
std::vector<std::string> json_values(const std::string& text, const std::string& key) {
    // Gives one entry per line, in order, so a test can compare the whole list at once. A line
    // without the key gives "(none)", which keeps it apart from a key whose value is an empty
    // string.
    std::vector<std::string> values;
    for (const auto& line : lines_of(text)) {
        // The marker takes in the opening quote of the value, so only string values match, and
        // "date" does not match "date_text". The value then runs to the next quote, with no
        // handling of escaped quotes.
        const std::string marker = "\"" + key + "\": \"";
        auto at = line.find(marker);
        if (at == std::string::npos) {
            values.push_back("(none)");
            continue;
        }
        at += marker.size();
        values.push_back(line.substr(at, line.find('"', at) - at));
    }
    return values;
}

// The reasons of one JSON line, as a list.
std::vector<std::string> json_reasons(const std::string& line) {
    std::vector<std::string> reasons;
    auto at = line.find("\"reasons\": [");
    if (at == std::string::npos) return reasons;
    // 12 is the length of the marker just found, so at now stands on the first reason's opening
    // quote, or on the closing bracket of an empty list.
    at += 12;
    // Each pass starts on an opening quote, takes the text up to the next one, and steps over ", "
    // if another reason follows. The closing bracket ends the loop. Empty reasons are kept as
    // empty strings, so the size of the result counts them too.
    while (line[at] == '"') {
        const auto end = line.find('"', at + 1);
        reasons.push_back(line.substr(at + 1, end - at - 1));
        at = end + 1;
        if (line.compare(at, 2, ", ") == 0) at += 2;
    }
    return reasons;
}

// The example the calendars disagree on: 2026/09/22 is a citizens'
// holiday by law, a business day in the window's rules. With no --calendar
// the answer is the bank's.
TEST(CliCalendars, WindowAndLawDisagreeOn20260922) {
    // 2026/09/19 is a Saturday. The window skips the 19th to the 21st and stops on the 22nd. The
    // other calendars also close the 22nd, which lies between two holidays, then the 23rd, and so
    // reach the 24th.
    const auto window = run({"--calendar", "window", "20260919"});
    EXPECT_EQ(window.status, 0);
    EXPECT_EQ(window.out,
              "年月日：2026/09/19 土曜日\n"
              "パルボ：　2026/09/22 火曜日\n"
              "　2026/09/19は 土曜日\n"
              "　2026/09/20は 日曜日\n"
              "　2026/09/21は 敬老の日\n");
    for (const char* calendar : {"law", "bank", ""}) {
        // The last entry of the list makes the condition false and runs without --calendar at all,
        // so the default is held to the same text as law and bank.
        const auto law = *calendar ? run({"--calendar", calendar, "20260919"}) : run({"20260919"});
        EXPECT_EQ(law.status, 0);
        EXPECT_EQ(law.out,
                  "年月日：2026/09/19 土曜日\n"
                  "パルボ：　2026/09/24 木曜日\n"
                  "　2026/09/19は 土曜日\n"
                  "　2026/09/20は 日曜日\n"
                  "　2026/09/21は 敬老の日\n"
                  "　2026/09/22は 国民の休日\n"
                  "　2026/09/23は 秋分の日\n")
            << calendar;
    }
}

// Ten closed days: every one gets its line, and JSON has one reason each
// instead of the window's five.
TEST(CliCalendars, TenDayRunListsEverySkippedDay) {
    const auto r = run({"--calendar", "law", "--json", "2019-04-27"});
    EXPECT_EQ(r.status, 0);
    // 2019/04/27 to 2019/05/06 is four days in April and six in May, all closed, so the payday is
    // 2019/05/07 and the skipped count is 10.
    EXPECT_EQ(json_values(r.out, "payday"), std::vector<std::string>{"2019/05/07"});
    EXPECT_NE(r.out.find("\"skipped\": 10,"), std::string::npos) << r.out;
    EXPECT_EQ(
        json_reasons(r.out),
        (std::vector<std::string>{"2019/04/27は 土曜日", "2019/04/28は 日曜日", "2019/04/29は 昭和の日",
                                  "2019/04/30は 国民の休日", "2019/05/01は 天皇の即位の日", "2019/05/02は 国民の休日",
                                  "2019/05/03は 憲法記念日", "2019/05/04は 土曜日／みどりの日",
                                  "2019/05/05は 日曜日／こどもの日", "2019/05/06は 日曜日＋こどもの日の振替休日"}));
    // The window's five lines, with the one-off days as business days.
    const auto window = run({"--calendar", "window", "--json", "2019-04-27"});
    EXPECT_EQ(json_values(window.out, "payday"), std::vector<std::string>{"2019/04/30"});
    // Only three days are skipped before 04/30 (the 27th, 28th and 29th). The list still has five
    // entries because the window fills its unused reason lines with empty strings.
    EXPECT_EQ(json_reasons(window.out).size(), 5u);
}

// Era display in the enacted calendar writes dates as the window does.
TEST(CliCalendars, EraDisplayInTheLawCalendar) {
    // R010503 is 2019/05/03. A day closed for two reasons shows both, joined by "／". The holiday
    // on Sunday the 5th moves its substitute to Monday the 6th, so the payday is the 7th.
    const auto r = run({"--calendar", "law", "--era", "R010503"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "年月日：令和01年05月03日 金曜日\n"
              "パルボ： 令和01年05月07日 火曜日\n"
              "　令和01年05月03日は 憲法記念日\n"
              "　令和01年05月04日は 土曜日／みどりの日\n"
              "　令和01年05月05日は 日曜日／こどもの日\n"
              "　令和01年05月06日は 日曜日＋こどもの日の振替休日\n");
}

// A backward roll lists the days in the order it walks them, from the date typed towards the past.
// Both calendars close the first three days of January. Only the bank also closes 12/31, so it
// goes on to 12/30 where the law calendar stops at 12/31.
TEST(CliRoll, PreviousAcrossNewYearNewestFirst) {
    const auto bank = run({"--calendar", "bank", "--roll", "previous", "2020-01-03"});
    EXPECT_EQ(bank.status, 0);
    EXPECT_EQ(bank.out,
              "年月日：2020/01/03 金曜日\n"
              "パルボ：　2019/12/30 月曜日\n"
              "　2020/01/03は 正月休日\n"
              "　2020/01/02は 正月休日\n"
              "　2020/01/01は 正月休日\n"
              "　2019/12/31は 年末休業日\n");
    const auto law = run({"--calendar", "law", "--roll", "previous", "--json", "2020-01-03"});
    EXPECT_EQ(json_values(law.out, "payday"), std::vector<std::string>{"2019/12/31"});
}

// The window's calendar rolls back too, over its own rules and with its five
// reason lines.
TEST(CliRoll, WindowCalendarBackwardsKeepsItsFiveLines) {
    // 2019/11/04 is a Monday, closed as the substitute for Sunday the 3rd. The walk passes the
    // 4th, 3rd and 2nd and stops on Friday the 1st. Three reasons are filled, and the last two of
    // the five stay empty.
    const auto r = run({"--calendar", "window", "--roll", "previous", "--json", "20191104"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(json_values(r.out, "payday"), std::vector<std::string>{"2019/11/01"});
    EXPECT_EQ(json_reasons(r.out),
              (std::vector<std::string>{"2019/11/04は 日曜日＋文化の日の振替休日", "2019/11/03は 日曜日／文化の日",
                                        "2019/11/02は 土曜日", "", ""}));
}

// No day before 1873/01/01 is in the calendar's range: a walk back that
// would reach it finds no payday, and lists the days it passed within the
// range.
TEST(CliRoll, NoPaydayBeforeTheRange) {
    const auto r = run({"--calendar", "bank", "--roll", "previous", "--json", "18730102"});
    EXPECT_EQ(r.status, 1);  // said, as a question without an answer is
    // The payday key is still written, with an empty value. A missing key would have come back
    // from json_values as "(none)".
    EXPECT_EQ(json_values(r.out, "payday"), std::vector<std::string>{""});
    EXPECT_EQ(json_reasons(r.out), (std::vector<std::string>{"1873/01/02は 正月休日", "1873/01/01は 正月休日"}));
    // Without a payday there is nothing to put in the calendar, so the ics output has no event for
    // this date.
    const auto ics = run({"--calendar", "bank", "--roll", "previous", "--format", "ics", "18730102"});
    EXPECT_EQ(ics.out.find("BEGIN:VEVENT"), std::string::npos);
}

// The year-end closing is on in the bank calendar and off in the law calendar unless a switch says
// otherwise, and both spellings, "--year-end on" and "--year-end=off", are taken. With it on,
// 2019/12/31 is closed, then 01/01 to 01/03, then the weekend of the 4th and 5th, which gives
// 2020/01/06.
TEST(CliRoll, YearEndOnAndOffInTheLawCalendar) {
    struct Case {
        std::vector<std::string> args;
        std::string payday;
    };
    const Case cases[] = {
        {{"--calendar", "law", "20191231"}, "2019/12/31"},
        {{"--calendar", "law", "--year-end", "on", "20191231"}, "2020/01/06"},
        {{"--calendar", "bank", "20191231"}, "2020/01/06"},
        {{"--calendar", "bank", "--year-end=off", "20191231"}, "2019/12/31"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.insert(args.begin(), "--json");
        const auto r = run(args);
        EXPECT_EQ(json_values(r.out, "payday"), std::vector<std::string>{c.payday}) << r.out;
    }
}

// FolderTest supplies folder_, where the test below writes its settings file.
class CliBankPreset : public parubo::cli::test::FolderTest {};

// The preset sets every class whatever the settings file says; switches on
// the command line still apply after it.
TEST_F(CliBankPreset, OverridesTheSettingsFileButNotTheSwitches) {
    const auto path = (folder_ / "SE.DAT").string();
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before any run reads it. Binary mode keeps the CR LF as written on every platform.
    std::ofstream(path, std::ios::binary) << "0,0,0,0,1,,,\r\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string payday;
    };
    // The payday tells which classes are in force. 2019/09/07 itself means Saturday is a business
    // day, 09/08 means Saturday is closed but Sunday is not, and 09/09 means both are closed. A
    // switch wins over the preset whether it comes before or after --calendar.
    const Case cases[] = {
        {"window keeps the file's classes", {"--calendar", "window", "--settings", path}, "2019/09/07"},
        {"no calendar is the bank's", {"--settings", path}, "2019/09/09"},
        {"law keeps the file's classes", {"--calendar", "law", "--settings", path}, "2019/09/07"},
        {"bank over the file", {"--calendar", "bank", "--settings", path}, "2019/09/09"},
        {"switch after the preset", {"--calendar", "bank", "--settings", path, "--saturday", "off"}, "2019/09/07"},
        {"switch before the preset", {"--saturday=off", "--calendar", "bank"}, "2019/09/07"},
        {"Sunday off only", {"--calendar", "bank", "--sunday", "off"}, "2019/09/08"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.push_back("--json");
        args.push_back("20190907");  // a Saturday
        const auto r = run(args);
        EXPECT_EQ(r.status, 0) << c.name << r.err;
        EXPECT_EQ(json_values(r.out, "payday"), std::vector<std::string>{c.payday}) << c.name;
    }
}

// The number of months counts the date typed, so -3 gives that date and two earlier ones, and -1
// gives it alone. --until sets a last day instead, and the direction follows from whether that day
// is later or earlier than the date.
TEST(CliMonthRanges, NegativeMonthsAndUntilInBothDirections) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::vector<std::string> dates;
    };
    // Month ends do not drift: 03/31 steps to 02/28 and then to 01/31, not 01/28. The --until day
    // is included if a step lands on it; with 06/14 the steps stop at 05/15, since 06/15 would
    // pass it. A count that leaves the calendar's range is cut short without an error: after
    // 1873/01/15 the next step would fall before 1873/01/01.
    const Case cases[] = {
        {"the date and two back", {"--months", "-3", "20190315"}, {"2019/03/15", "2019/02/15", "2019/01/15"}},
        {"month ends back", {"--months=-3", "20190331"}, {"2019/03/31", "2019/02/28", "2019/01/31"}},
        {"minus one is the date alone", {"--months", "-1", "20190315"}, {"2019/03/15"}},
        {"until later",
         {"--until", "2019-06-15", "20190315"},
         {"2019/03/15", "2019/04/15", "2019/05/15", "2019/06/15"}},
        {"until between two steps", {"--until", "20190614", "20190315"}, {"2019/03/15", "2019/04/15", "2019/05/15"}},
        {"until earlier", {"--until", "H310101", "20190315"}, {"2019/03/15", "2019/02/15", "2019/01/15"}},
        {"until the date itself", {"--until", "20190315", "20190315"}, {"2019/03/15"}},
        {"until, month ends",
         {"--until", "20190430", "2019-01-31"},
         {"2019/01/31", "2019/02/28", "2019/03/31", "2019/04/30"}},
        {"back to the start of the range",
         {"--months", "-100000", "18730315"},
         {"1873/03/15", "1873/02/15", "1873/01/15"}},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.insert(args.begin(), "--json");
        const auto r = run(args);
        EXPECT_EQ(r.status, 0) << c.name;
        // This reads "date", the day each step asks about, not "payday", so rolling has no effect
        // on the expected lists.
        EXPECT_EQ(json_values(r.out, "date"), c.dates) << c.name;
    }
}

// 2019-1-32 is read as a clerk's date, and refused as the window refuses it.
TEST(CliDates, IsoDatesTakenAndKeptAsTyped) {
    // One bad date does not stop the others: each argument gets its own JSON line in the order
    // given, while the status becomes 1 for the whole run. 2019 is not a leap year, so 02-29 is
    // refused.
    const auto r = run({"--json", "2019-11-02", "2019-02-29", "2019-1-32"});
    EXPECT_EQ(r.status, 1);
    const auto lines = lines_of(r.out);
    // An ASSERT, because the checks below index lines[0] to lines[2] and must not run on a shorter
    // list.
    ASSERT_EQ(lines.size(), 3u);
    // rfind with position 0 matches only at the start of the line, so this checks the prefix and
    // leaves the rest of the answer open.
    EXPECT_EQ(lines[0].rfind(R"({"input": "2019-11-02", "date": "2019/11/02", )", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], R"({"input": "2019-02-29", "error": "月日不正！"})");
    EXPECT_EQ(lines[2], R"({"input": "2019-1-32", "error": "月日不正！"})");
    EXPECT_EQ(r.err,
              "parubo-cli: 2019-02-29: 月日不正！\n"
              "parubo-cli: 2019-1-32: 月日不正！\n");
}

TEST(CliVersion, PrintsTheProjectVersion) {
    const auto r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    // PARUBO_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(r.out, "parubo-cli " PARUBO_VERSION "\n");
    EXPECT_EQ(r.err, "");
}

TEST(CliListHolidays, EachCalendarInText) {
    const auto law = run({"--calendar", "law", "--list-holidays", "2019"});
    EXPECT_EQ(law.status, 0);
    const auto law_lines = lines_of(law.out);
    EXPECT_EQ(law_lines.size(), 22u);  // the busiest year: the change of era
    EXPECT_EQ(law_lines.front(), "2019/01/01 火曜日 元日");
    // std::find compares whole lines, so date, weekday and name must all match. 04/30 is a
    // citizens' holiday here because 04/29 and 05/01 on either side of it are holidays.
    EXPECT_NE(std::find(law_lines.begin(), law_lines.end(), "2019/04/30 火曜日 国民の休日"), law_lines.end());
    EXPECT_NE(std::find(law_lines.begin(), law_lines.end(), "2019/05/06 月曜日 こどもの日の振替休日"), law_lines.end());
    EXPECT_NE(std::find(law_lines.begin(), law_lines.end(), "2019/11/04 月曜日 文化の日の振替休日"), law_lines.end());

    // The window's own table: its names, no citizens' days, 天皇誕生日 on 23
    // February, and the substitutes its own resolution skips.
    const auto window = run({"--calendar", "window", "--list-holidays", "2019"});
    const auto window_lines = lines_of(window.out);
    EXPECT_EQ(window_lines.front(), "2019/01/01 火曜日 元旦");
    EXPECT_EQ(std::find(window_lines.begin(), window_lines.end(), "2019/04/30 火曜日 国民の休日"), window_lines.end());
    EXPECT_NE(std::find(window_lines.begin(), window_lines.end(), "2019/05/06 月曜日 子供の日の振替休日"), window_lines.end());
    EXPECT_NE(std::find(window_lines.begin(), window_lines.end(), "2019/02/23 土曜日 天皇誕生日"), window_lines.end());

    // The range takes in both years: the list starts on the first day of 2023 and ends on
    // 2024/12/31. 2023/01/01 is a Sunday, so 01/02 is listed as its substitute rather than as
    // 正月休日, the name 01/03 gets. Days that fall on a weekend are listed too, as 2023/12/31 shows.
    const auto bank = run({"--calendar", "bank", "--list-holidays", "2023:2024", "--era"});
    const auto bank_lines = lines_of(bank.out);
    EXPECT_EQ(bank_lines[0], "令和05年01月01日 日曜日 元日");
    EXPECT_EQ(bank_lines[1], "令和05年01月02日 月曜日 元日の振替休日");
    EXPECT_EQ(bank_lines[2], "令和05年01月03日 火曜日 正月休日");
    EXPECT_NE(std::find(bank_lines.begin(), bank_lines.end(), "令和05年12月31日 日曜日 年末休業日"), bank_lines.end());
    EXPECT_EQ(bank_lines.back(), "令和06年12月31日 火曜日 年末休業日");
}

TEST(CliListHolidays, EveryFormat) {
    // projected is a bare true or false in JSON, not a quoted string, so json_values would not
    // find it.
    const auto json = run({"--calendar", "law", "--list-holidays", "2026", "--json"});
    EXPECT_NE(json.out.find(R"({"date": "2026/09/22", "weekday": "火曜日", "date_text": "2026/09/22", )"
                            R"("name": "国民の休日", "kind": "citizens", "projected": false})"
                            "\n"),
              std::string::npos);
    const auto csv = run({"--calendar", "bank", "--list-holidays", "2026", "--format", "csv"});
    // The header row and the data rows all end in CR LF. The kind column tells a statutory holiday
    // from a closing that only the bank has.
    EXPECT_EQ(csv.out.rfind("date,weekday,date_text,name,kind,projected\r\n"
                            "2026/01/01,木曜日,2026/01/01,元日,statutory,false\r\n"
                            "2026/01/02,金曜日,2026/01/02,正月休日,bank,false\r\n",
                            0),
              0u)
        << csv.out;
    const auto ics = run({"--calendar", "law", "--list-holidays", "2026", "--format", "ics"});
    EXPECT_NE(ics.out.find("UID:20260922-holiday-law@parubo\r\n"), std::string::npos);
    EXPECT_NE(ics.out.find("SUMMARY:国民の休日\r\n"), std::string::npos);
    // "END:VCALENDAR" is 13 characters and CR LF adds 2, so the last 15 must be exactly the
    // closing line, with nothing after it.
    EXPECT_EQ(ics.out.substr(ics.out.size() - 15), "END:VCALENDAR\r\n");
}

// A run gives the same calendar file every time: UIDs and DTSTAMPs come from
// the dates, not from the clock.
TEST(CliIcs, SameRunSameFile) {
    const std::vector<std::string> args = {"--calendar", "bank", "--format", "ics", "--months", "12", "20270125"};
    const auto first = run(args);
    const auto second = run(args);
    EXPECT_EQ(first.status, 0);
    EXPECT_EQ(first.out, second.out);
    // The UID is made of the date asked for, the payday, the calendar and the roll direction.
    // 2027/01/25 is a business day, so both dates are the same; "next" is the direction used
    // without --roll.
    EXPECT_NE(first.out.find("UID:20270125-20270125-bank-next@parubo\r\n"), std::string::npos);
}

// A date typed twice and runs of months that overlap give each event once,
// the first time it comes.
TEST(CliIcs, OneEventPerUid) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> uids;
    };
    // In the second case three months from 11/02 and three from 12/02 make six dates, but 12/02
    // and 01/02 come up in both runs, so four events remain.
    const Case cases[] = {
        {{"20191102", "20191102"}, {"20191102-20191105-window-next@parubo"}},
        {{"--months", "3", "20191102", "20191202"},
         {"20191102-20191105-window-next@parubo", "20191202-20191202-window-next@parubo",
          "20200102-20200106-window-next@parubo", "20200202-20200203-window-next@parubo"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--calendar", "window", "--format", "ics"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = run(args);
        EXPECT_EQ(r.status, 0);
        std::vector<std::string> uids;
        for (const auto& line : lines_of(r.out)) {
            // lines_of leaves the CR on each line. The length drops 5 characters: 4 for "UID:" at
            // the front and 1 for the CR at the end.
            if (line.rfind("UID:", 0) == 0) uids.push_back(line.substr(4, line.size() - 5));  // without CR
        }
        EXPECT_EQ(uids, c.uids) << r.out;
    }
}

}  // namespace
