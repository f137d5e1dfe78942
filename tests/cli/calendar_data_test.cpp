// What parubo-cli is taught and tells beyond the window: the bank calendar
// as the default, the user's closed days, the official list of holidays,
// the government's closing days, projected answers, clerk dates, the
// window's substitute holidays in its listing and CSV for Excel. Run
// in-process; the answers are checked against published lists and against
// paydays worked out here from them.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_support.h"

namespace {

using namespace std::chrono;
using parubo::cli::test::lines_of;
using parubo::cli::test::run;

const std::filesystem::path kEngineData = std::filesystem::path(__FILE__).parent_path().parent_path() / "engine" / "data";

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The value of a key in a JSON line: a string's text, or a bare word.
std::string json_value(const std::string& line, const std::string& key) {
    const std::string marker = "\"" + key + "\": ";
    auto at = line.find(marker);
    if (at == std::string::npos) return "(none)";
    at += marker.size();
    if (line[at] == '"') return line.substr(at + 1, line.find('"', at + 1) - at - 1);
    return line.substr(at, line.find_first_of(",}", at) - at);
}

std::string slash_date(sys_days d) {
    const year_month_day ymd{d};
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02u/%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

std::string compact_date(sys_days d) {
    std::string text = slash_date(d);
    text.erase(7, 1);
    text.erase(4, 1);
    return text;
}

// The first business day from `due` on, as a bank counts them, given the
// national holidays.
sys_days bank_payday(sys_days due, const std::set<sys_days>& holidays) {
    for (sys_days d = due;; d += days{1}) {
        const year_month_day ymd{d};
        const weekday w{d};
        const bool new_year = ymd.month() == January && ymd.day() <= day{3};
        const bool year_end = ymd.month() == December && ymd.day() == day{31};
        if (w != Saturday && w != Sunday && !new_year && !year_end && !holidays.contains(d)) return d;
    }
}

class CliCalendarData : public parubo::cli::test::FolderTest {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const auto path = folder_ / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
};

// With no --calendar every due date 1970-2050 is paid on the day a bank
// would, worked out from a published list of the national holidays.
TEST(CliDefaultCalendar, EveryDayAgreesWithAPublishedList) {
    std::set<sys_days> holidays;
    std::istringstream list(read_file(kEngineData / "holidays_jp_1970_2050.tsv"));
    for (std::string line; std::getline(list, line);) {
        if (line.empty() || line[0] == '#') continue;
        holidays.insert(sys_days{year{std::stoi(line.substr(0, 4))} / std::stoi(line.substr(5, 2)) /
                                 std::stoi(line.substr(8, 2))});
    }
    ASSERT_FALSE(holidays.empty());
    std::string input;
    std::vector<sys_days> dues;
    for (sys_days d = sys_days{year{1970} / January / 1}; d <= sys_days{year{2050} / December / 24}; d += days{1}) {
        dues.push_back(d);
        input += compact_date(d) + "\n";
    }
    const auto r = run({"--json"}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), dues.size());
    int wrong = 0;
    for (std::size_t i = 0; i < dues.size() && wrong < 5; ++i) {
        const std::string expected = slash_date(bank_payday(dues[i], holidays));
        if (json_value(lines[i], "payday") != expected) {
            ++wrong;
            ADD_FAILURE() << slash_date(dues[i]) << ": " << json_value(lines[i], "payday") << ", expected " << expected;
        }
    }
}

// The user's days move payments, under the names the file gives them; an
// open day pays on a Saturday.
TEST_F(CliCalendarData, ClosedDaysMovePaymentsWithTheirNames) {
    const auto path = write("closed.txt",
                            "# 会社の休業日\n"
                            "12/29-1/3   年末年始休業\n"
                            "2027/4/30   創立記念日\n"
                            "open 2027/5/8 土曜営業\n");
    struct Case {
        std::vector<std::string> args;
        std::string text;
    };
    // The first five reason lines; the window shows no more.
    const std::string founding_day =
        "年月日：2027/04/30 金曜日\n"
        "パルボ：　2027/05/06 木曜日\n"
        "　2027/04/30は 創立記念日\n"
        "　2027/05/01は 土曜日\n"
        "　2027/05/02は 日曜日\n"
        "　2027/05/03は 憲法記念日\n"
        "　2027/05/04は みどりの日\n";
    const Case cases[] = {
        {{"20270430"}, founding_day + "　2027/05/05は こどもの日\n"},
        {{"20270508"}, "年月日：2027/05/08 土曜日\nパルボ：　2027/05/08 土曜日\n"},
        {{"20261229"},
         "年月日：2026/12/29 火曜日\n"
         "パルボ：　2027/01/04 月曜日\n"
         "　2026/12/29は 年末年始休業\n"
         "　2026/12/30は 年末年始休業\n"
         "　2026/12/31は 年末年始休業\n"
         "　2027/01/01は 年末年始休業\n"
         // Over the bank's 正月休日, which names no weekday, as on 1 January.
         "　2027/01/02は 年末年始休業\n"
         "　2027/01/03は 年末年始休業\n"},
        // Over the window's calendar too: its five lines.
        {{"--calendar", "window", "20270430"}, founding_day},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.insert(args.begin(), {"--closed", path});
        const auto r = run(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.text);
    }
    const auto listed = run({"--closed", path, "--list-holidays", "2027", "--json"});
    EXPECT_NE(listed.out.find(R"({"date": "2027/04/30", "weekday": "金曜日", "date_text": "2027/04/30", )"
                              R"("name": "創立記念日", "kind": "closed", "projected": false})"),
              std::string::npos)
        << listed.out;
    EXPECT_EQ(listed.out.find("2027/05/08"), std::string::npos);
}

// A calendar the user's file keeps closed: a run of two closed years ends
// at the real next business day; a never-open calendar answers with the
// message and status 1 in every format, as --business-days does.
TEST_F(CliCalendarData, ClosedRunsLongerThanAYear) {
    const auto two_years = write("two.txt", "2026/1/1-2026/12/31 A\n2027/1/1-2027/12/31 B\n");
    const auto r = run({"--closed", two_years, "--format", "json", "20260105"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(json_value(r.out, "payday"), "2028/01/04");
    EXPECT_EQ(json_value(r.out, "skipped"), "729");

    const auto never = write("never.txt", "1/1-12/31 全休\n");
    const std::string message = "no business day on or after 2026/01/05 within the calendar's range";
    const auto json = run({"--closed", never, "--format", "json", "20260105"});
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(json_value(json.out, "error"), message);
    EXPECT_EQ(json.err, "parubo-cli: 20260105: " + message + "\n");
    const auto csv = run({"--closed", never, "--format", "csv", "20260105"});
    EXPECT_EQ(csv.status, 1);
    EXPECT_NE(csv.out.find("," + message + ",false"), std::string::npos) << csv.out;
    const auto ics = run({"--closed", never, "--format", "ics", "20260105"});
    EXPECT_EQ(ics.status, 1);
    EXPECT_EQ(ics.out.find("BEGIN:VEVENT"), std::string::npos);
}

// Names from the user's files reach a spreadsheet as text in every CSV:
// the listing's name cell and each line of skipped_names, whose line breaks
// stay line breaks.
TEST_F(CliCalendarData, NamesFromFilesCannotStartAFormula) {
    const auto closed = write("closed.txt", "2027/5/6 =1+1\n2027/5/7 @SUM(A1)\n2027/5/10 +A1\n");
    const auto list = run({"--closed", closed, "--format", "csv", "--list-holidays", "2027"});
    EXPECT_EQ(list.status, 0);
    for (const char* cell : {",'=1+1,closed,", ",'@SUM(A1),closed,", ",'+A1,closed,"})
        EXPECT_NE(list.out.find(cell), std::string::npos) << cell << "\n" << list.out;
    const auto payday = run({"--closed", closed, "--format", "csv", "--skipped-days", "20270506"});
    EXPECT_NE(payday.out.find("\"'=1+1\n'@SUM(A1)\n土曜日\n日曜日\n'+A1\""), std::string::npos) << payday.out;
    // A name that would turn a line round is refused where the file is read.
    const auto bidi = write("bidi.txt", "2027/5/6 abc\u202Edef\n");
    const auto refused = run({"--closed", bidi, "20270506"});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find(bidi + ":1: a control, text-direction or line-separator character in the name"),
              std::string::npos)
        << refused.err;
}

// A file that cannot be read stops the run before any date, with its name
// and the line.
TEST_F(CliCalendarData, BadFilesAreRefusedWithNameAndLine) {
    const auto closed = write("closed.txt", "2027/4/30 創立記念日\n2027/2/30 臨時休業\n");
    const auto csv = write("syukujitsu.csv", "日付,名前\n2027/1/1,元日\n");
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--closed", closed}, "parubo-cli: --closed " + closed + ":2: not a date: 2027/2/30\n"},
        {{"--holidays-csv", csv}, "parubo-cli: --holidays-csv " + csv + ":1: "},
        {{"--closed", (folder_ / "none.txt").string()}, "parubo-cli: --closed " + (folder_ / "none.txt").string()},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.push_back("20270104");
        const auto r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
    }
}

// The official list is the authority for its years: a holiday it adds
// closes the day under its name, one it leaves out is a business day; where
// it agrees with the built-in rules the program's names stay; other years
// keep the built-in rules.
TEST_F(CliCalendarData, OfficialListAddsAndRemovesHolidays) {
    std::string list = read_file(kEngineData / "syukujitsu_2025_2027_utf8_bom.csv");
    const std::string eol = list.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    const auto removed = list.find("2026/9/22,休日" + eol);
    ASSERT_NE(removed, std::string::npos);
    list.erase(removed, std::string("2026/9/22,休日").size() + eol.size());
    const auto july = list.find("2026/7/");
    ASSERT_NE(july, std::string::npos);
    list.insert(july, "2026/6/15,臨時の祝日" + eol);
    const auto path = write("syukujitsu.csv", list);
    struct Case {
        std::string due;
        std::string payday;
        std::vector<std::string> reasons;
    };
    const Case cases[] = {
        {"20260919", "2026/09/22", {"2026/09/19は 土曜日", "2026/09/20は 日曜日", "2026/09/21は 敬老の日"}},
        {"20260615", "2026/06/16", {"2026/06/15は 臨時の祝日"}},
        {"20260503",
         "2026/05/07",
         {"2026/05/03は 日曜日／憲法記念日", "2026/05/04は みどりの日", "2026/05/05は こどもの日",
          "2026/05/06は 日曜日＋憲法記念日の振替休日"}},
        // 2032/09/21 is a citizens' holiday by the built-in rules, past the list.
        {"20320920", "2032/09/23", {"2032/09/20は 敬老の日", "2032/09/21は 国民の休日", "2032/09/22は 秋分の日"}},
    };
    for (const auto& c : cases) {
        const auto r = run({"--holidays-csv", path, "--json", c.due});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(json_value(r.out, "payday"), c.payday) << c.due;
        std::string reasons = "[";
        for (const auto& reason : c.reasons) reasons += (reasons.size() > 1 ? ", \"" : "\"") + reason + "\"";
        EXPECT_NE(r.out.find("\"reasons\": " + reasons + "]"), std::string::npos) << r.out;
    }
    const auto listed = run({"--calendar", "law", "--holidays-csv", path, "--list-holidays", "2026"});
    const auto lines = lines_of(listed.out);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2026/06/15 月曜日 臨時の祝日"), lines.end());
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "2026/09/22 火曜日 国民の休日"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2026/09/21 月曜日 敬老の日"), lines.end());

    // The published file itself, in Shift_JIS, changes nothing in its years.
    const auto cp932 = (kEngineData / "syukujitsu_2025_2027_cp932.csv").string();
    for (const char* due : {"20250101", "20260919", "20270429", "20271231"}) {
        EXPECT_EQ(run({"--holidays-csv", cp932, "--json", due}).out, run({"--json", due}).out) << due;
    }
    const auto window = run({"--calendar", "window", "--holidays-csv", cp932, "20260919"});
    EXPECT_EQ(window.status, 2);
}

// An answer is projected when a day from the due date to the payday lies
// after the last official list: 2027-12-31, or the last year of an imported
// list. The window's calendar never changes, so none of its answers is.
TEST_F(CliCalendarData, ProjectedOnBothSidesOfTheHorizon) {
    std::string list = read_file(kEngineData / "syukujitsu_2025_2027_utf8_bom.csv");
    list.erase(list.find("2027/"), list.size());  // 2025 and 2026 only
    const auto short_list = write("syukujitsu.csv", list);
    struct Case {
        std::vector<std::string> args;
        std::string projected;
    };
    const Case cases[] = {
        {{"20271230"}, "false"},                                // a Thursday, within the list
        {{"20271231"}, "true"},                                 // rolls to 2028/01/04
        {{"--roll", "previous", "20271231"}, "false"},          // back to 2027/12/30
        {{"--roll", "previous", "20280104"}, "true"},           // the due date itself is past
        {{"20191102"}, "false"},
        {{"--calendar", "window", "20300101"}, "false"},
        {{"--calendar", "window", "--business-days", "5", "20991225"}, "false"},
        {{"--holidays-csv", short_list, "20261230"}, "false"},  // the list ends the horizon
        {{"--holidays-csv", short_list, "20261231"}, "true"},
        {{"--holidays-csv", short_list, "20270104"}, "true"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.push_back("--json");
        const auto r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(json_value(r.out, "projected"), c.projected) << r.out;
        const bool note = run(c.args).out.find("※ 予測") != std::string::npos;
        EXPECT_EQ(note, c.projected == "true") << c.args.back();
    }
    const auto listed = run({"--list-holidays", "2027:2028", "--format", "csv"});
    EXPECT_NE(listed.out.find("2027/12/31,金曜日,2027/12/31,年末休業日,bank,false\r\n"), std::string::npos);
    EXPECT_NE(listed.out.find("2028/01/01,土曜日,2028/01/01,元日,statutory,true\r\n"), std::string::npos);
    const auto window_listed = run({"--calendar", "window", "--list-holidays", "2030"});
    EXPECT_NE(window_listed.out.find("2030/01/01 火曜日 元旦\n"), std::string::npos) << window_listed.out;
    EXPECT_EQ(window_listed.out.find("予測"), std::string::npos) << window_listed.out;
}

// The government closes 29 December to 3 January.
TEST(CliGovernment, ClosesTheYearEndDays) {
    const auto r = run({"--calendar", "government", "20261228", "20261229"});
    EXPECT_EQ(r.out,
              "年月日：2026/12/28 月曜日\n"
              "パルボ：　2026/12/28 月曜日\n"
              "\n"
              "年月日：2026/12/29 火曜日\n"
              "パルボ：　2027/01/04 月曜日\n"
              "　2026/12/29は 年末休業日\n"
              "　2026/12/30は 年末休業日\n"
              "　2026/12/31は 年末休業日\n"
              "　2027/01/01は 正月休日\n"
              "　2027/01/02は 正月休日\n"
              "　2027/01/03は 正月休日\n");
    // The offices' own closing days are listed with their own kind, not the
    // bank's; 元日 stays a holiday.
    const auto listed = run({"--calendar", "government", "--list-holidays", "2026", "--format", "csv"});
    for (const char* row : {"2026/01/01,木曜日,2026/01/01,元日,statutory,false\r\n",
                            "2026/01/02,金曜日,2026/01/02,正月休日,government,false\r\n",
                            "2026/12/29,火曜日,2026/12/29,年末休業日,government,false\r\n",
                            "2026/12/31,木曜日,2026/12/31,年末休業日,government,false\r\n"})
        EXPECT_NE(listed.out.find(row), std::string::npos) << row << listed.out;
    EXPECT_EQ(listed.out.find(",bank,"), std::string::npos) << listed.out;
    EXPECT_EQ(run({"--calendar", "bank", "--list-holidays", "2026"}).out.find("2026/12/29"), std::string::npos);
}

// The forms clerks type, on the command line and on standard input, name
// the same day as the window's yyyymmdd; a date the window refuses keeps
// its message.
TEST(CliClerkDates, SameDayAsTheWindowsForm) {
    const std::vector<std::string> forms = {"2026/05/03", "2026/5/3", "2026-5-3", "R8.5.3", "令和8年5月3日",
                                            "２０２６／５／３", "令和８年５月３日"};
    const auto expected = json_value(run({"--json", "20260503"}).out, "payday");
    ASSERT_EQ(expected, "2026/05/07");
    std::string input;
    for (const auto& form : forms) {
        EXPECT_EQ(json_value(run({"--json", form}).out, "date"), "2026/05/03") << form;
        input += form + "\n";
    }
    for (const auto& line : lines_of(run({"--json"}, input).out)) EXPECT_EQ(json_value(line, "payday"), expected);

    struct Case {
        std::string typed;
        std::string date;
    };
    const Case accepted[] = {{"令和元年5月1日", "2019/05/01"}, {"H31.4.30", "2019/04/30"}};
    for (const auto& c : accepted) EXPECT_EQ(json_value(run({"--json", c.typed}).out, "date"), c.date) << c.typed;
    const Case refused[] = {{"令和元年4月30日", "令和はR010501からです！"}, {"2026/2/30", "月日不正！"}};
    for (const auto& c : refused) {
        const auto r = run({c.typed});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "parubo-cli: " + c.typed + ": " + c.date + "\n");
    }
}

// Every substitute holiday the window's listing shows is a day its own
// resolution skips as one, and the other way round (2024/02/12 among them).
TEST(CliWindowListing, ListsTheSubstitutesItsResolutionSkips) {
    for (const int y : {2019, 2024, 2025}) {
        std::set<std::string> listed;
        for (const auto& line : lines_of(run({"--calendar", "window", "--list-holidays", std::to_string(y)}).out)) {
            if (line.find("の振替休日") != std::string::npos) listed.insert(line.substr(0, 10));
        }
        std::string input;
        for (sys_days d = sys_days{year{y} / January / 1}; d <= sys_days{year{y} / December / 31}; d += days{1}) {
            input += compact_date(d) + "\n";
        }
        std::set<std::string> skipped;
        const auto r = run({"--calendar", "window", "--json"}, input);
        for (const auto& line : lines_of(r.out)) {
            const auto at = line.find("\"reasons\": [\"");
            if (at == std::string::npos) continue;
            const auto first = line.substr(at + 13, line.find('"', at + 13) - at - 13);
            if (first.find("の振替休日") != std::string::npos) skipped.insert(first.substr(0, 10));
        }
        EXPECT_EQ(listed, skipped) << y;
        if (y == 2024) {
            EXPECT_TRUE(listed.contains("2024/02/12"));
        }
    }
}

// From 2100 on the law calendar takes its equinox days from astronomy: they
// are the days of the equinox instants in Japan Standard Time computed by
// PyEphem, the four years the approximation formula gets wrong (2107, 2154,
// 2169, 2187) among them.
TEST(CliEquinoxDays, LawCalendarFollowsTheEquinoxesFrom2100) {
    std::map<std::string, std::string> expected;  // yyyy/mm/dd -> name
    std::istringstream ephem(read_file(kEngineData / "equinoxes_ephem_1900_2199.tsv"));
    for (std::string line; std::getline(ephem, line);) {
        if (line.empty() || line[0] == '#' || std::stoi(line.substr(0, 4)) < 2100) continue;
        std::string day = line.substr(line.find('\t', 5) + 1, 10);
        day[4] = day[7] = '/';
        expected[day] = line[5] == '3' ? "春分の日" : "秋分の日";
    }
    ASSERT_EQ(expected.size(), 200u);
    std::map<std::string, std::string> listed;
    for (const auto& line : lines_of(run({"--calendar", "law", "--list-holidays", "2100:2199", "--json"}).out)) {
        const auto name = json_value(line, "name");
        if (name == "春分の日" || name == "秋分の日") listed[json_value(line, "date")] = name;
    }
    EXPECT_EQ(listed, expected);
    for (const char* day : {"2107/09/23", "2154/03/21", "2169/09/22", "2187/03/21"}) {
        EXPECT_TRUE(listed.contains(day)) << day;
    }
}

// --bom puts the byte-order mark Excel looks for before the CSV, and only there.
TEST(CliCsvForExcel, ByteOrderMarkFirst) {
    const auto r = run({"--format", "csv", "--bom", "20191102"});
    EXPECT_EQ(r.out.rfind("\xEF\xBB\xBFinput,date,", 0), 0u);
    EXPECT_EQ(run({"--format", "csv", "20191102"}).out.rfind("input,date,", 0), 0u);
    EXPECT_EQ(run({"--bom", "20191102"}).status, 2);
}

}  // namespace
