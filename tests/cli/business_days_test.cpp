// parubo-cli's business-day questions and schedule stepping, run in-process:
// how --step keeps the due day, the window's calendar across New Year, the
// combinations refused, and what each format carries. The arithmetic itself
// is checked against an independent implementation by check_business_days.py.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_test_support.h"

namespace {

using parubo::cli::test::lines_of;
using parubo::cli::test::run;

// The 年月日 dates of a text run, as yyyy/mm/dd.
std::vector<std::string> due_dates(const std::string& text) {
    std::vector<std::string> dates;
    const std::string marker = "年月日：";
    for (const auto& line : lines_of(text)) {
        if (line.rfind(marker, 0) == 0) dates.push_back(line.substr(marker.size(), 10));
    }
    return dates;
}

struct StepCase {
    std::vector<std::string> args;
    std::vector<std::string> dates;
};

// Written out by hand from a wall calendar: the due day is kept through a
// shorter month and comes back; the window's stepping slides to the 28th
// for good, and from a month end typed goes from month end to month end.
TEST(CliStep, DueDayKeepsTheFirstDatesDayWindowStepsAsTheButtons) {
    const StepCase cases[] = {
        {{"--calendar", "bank", "--months", "5", "20270130"},
         {"2027/01/30", "2027/02/28", "2027/03/30", "2027/04/30", "2027/05/30"}},
        {{"--calendar", "bank", "--months", "5", "--step", "due-day", "20270130"},
         {"2027/01/30", "2027/02/28", "2027/03/30", "2027/04/30", "2027/05/30"}},
        {{"--calendar", "bank", "--months", "5", "--step", "window", "20270130"},
         {"2027/01/30", "2027/02/28", "2027/03/28", "2027/04/28", "2027/05/28"}},
        {{"--months", "3", "20240131"}, {"2024/01/31", "2024/02/29", "2024/03/31"}},
        {{"--months", "3", "--step", "window", "20240229"}, {"2024/02/29", "2024/03/31", "2024/04/30"}},
        {{"--months", "3", "20240229"}, {"2024/02/29", "2024/03/29", "2024/04/29"}},
        {{"--months", "-3", "20240531"}, {"2024/05/31", "2024/04/30", "2024/03/31"}},
        {{"--months", "-3", "--step", "window", "20240530"}, {"2024/05/30", "2024/04/30", "2024/03/30"}},
        {{"--until", "2024-04-30", "20240130"}, {"2024/01/30", "2024/02/29", "2024/03/30", "2024/04/30"}},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(due_dates(r.out), c.dates) << testing::PrintToString(c.args);
    }
}

// Each option on its own is fine; together they ask nothing sensible.
TEST(CliBusinessDays, SenselessCombinationsAreUsageErrors) {
    const std::vector<std::vector<std::string>> refused = {
        {"--business-days", "3", "--count-to", "20200101", "20191201"},
        {"--business-days", "3", "--nth", "1", "20191201"},
        {"--count-to", "20200101", "--nth", "1", "20191201"},
        {"--business-days", "3", "--roll", "previous", "20191201"},
        {"--nth", "1", "--roll", "next", "20191201"},
        {"--count-to", "20200101", "--roll", "modified-following", "20191201"},
        {"--count-to", "20200101", "--format", "ics", "20191201"},
        {"--step", "window", "20191201"},
        {"--list-holidays", "2020", "--nth", "1"},
        {"--nth", "0", "20191201"},
        {"--nth", "32", "20191201"},
        {"--business-days", "100001", "20191201"},
        {"--business-days", "three", "20191201"},
        {"--step", "same-day", "--months", "2", "20191201"},
        {"--roll", "modified", "20191201"},
    };
    for (const auto& args : refused) {
        const auto r = run(args);
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "") << testing::PrintToString(args);
        EXPECT_NE(r.err.find("usage:"), std::string::npos) << testing::PrintToString(args);
    }
    const std::vector<std::vector<std::string>> accepted = {
        {"--business-days", "0", "--roll", "previous", "20191201"},
        {"--nth", "-1", "--months", "3", "--step", "window", "20191201"},
        {"--count-to", "20200101", "--until", "20200301", "20191201"},
    };
    for (const auto& args : accepted) EXPECT_EQ(run(args).status, 0) << testing::PrintToString(args);
}

// The window's calendar walks into the next year with that year's table:
// 2020/01/13 (成人の日) is passed over, counted from December 2019.
TEST(CliBusinessDays, WindowCalendarKnowsTheNextYearsHolidays) {
    const auto r = run({"--calendar", "window", "--business-days", "8", "20191227"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "年月日：2019/12/27 金曜日\n"
              "パルボ：　2020/01/14 火曜日\n"
              "　2019/12/28は 土曜日\n"
              "　2019/12/29は 日曜日\n"
              "　2020/01/01は 正月休日\n"
              "　2020/01/02は 正月休日\n"
              "　2020/01/03は 正月休日\n"
              "　2020/01/04は 土曜日\n"
              "　2020/01/05は 日曜日\n"
              "　2020/01/11は 土曜日\n"
              "　2020/01/12は 日曜日\n"
              "　2020/01/13は 成人の日\n");
}

// A count's text block: the number, the closed days and the kinds summed.
TEST(CliBusinessDays, CountTextNamesTheClosedDaysAndTheirKinds) {
    // The end date in any form a due date takes.
    for (const char* to : {"2020-02-25", "2020/2/25", "R2.2.25", "令和2年2月25日", "20200225"}) {
        const auto r = run({"--calendar", "bank", "--count-to", to, "20200221"});
        EXPECT_EQ(r.status, 0) << to << r.err;
        EXPECT_NE(r.out.find("営業日数：2（2020/02/25まで）"), std::string::npos) << to;
    }
    const auto r = run({"--calendar", "bank", "--count-to", "2020-02-25", "20200221"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "年月日：2020/02/21 金曜日\n"
              "営業日数：2（2020/02/25まで）\n"
              "　2020/02/22は 土曜日\n"
              "　2020/02/23は 日曜日／天皇誕生日\n"
              "　2020/02/24は 日曜日＋天皇誕生日の振替休日\n"
              "休日内訳：土曜日 1、祝日 1、振替休日 1\n");
}

// Plain runs keep their columns; the questions add theirs at the end, and a
// month with fewer business days fills the error column and exits 1.
TEST(CliBusinessDays, CsvAddsColumnsAtTheEndAndFillsTheErrorColumn) {
    const auto plain = run({"--format", "csv", "20200223"});
    EXPECT_EQ(lines_of(plain.out)[0],
              "input,date,weekday,date_text,payday,payday_weekday,payday_text,skipped,reasons,error,projected\r");
    const auto nth = run({"--calendar", "bank", "--format", "csv", "--nth", "21", "20200201"});
    EXPECT_EQ(nth.status, 1);
    EXPECT_EQ(nth.err, "parubo-cli: 20200201: 2020/02 has 18 business days, fewer than 21\n");
    const auto lines = lines_of(nth.out);
    EXPECT_EQ(lines[0],
              "input,date,weekday,date_text,payday,payday_weekday,payday_text,skipped,reasons,error,projected,"
              "skipped_dates,skipped_kinds,skipped_names,count_to,business_days,closed_by_kind\r");
    EXPECT_NE(lines[1].find(",,,11,\"2020/02/01は 土曜日"), std::string::npos) << lines[1];
    EXPECT_NE(nth.out.find(",\"2020/02 has 18 business days, fewer than 21\",false,\"2020-02-01\n"), std::string::npos);
}

// Each question's events have UIDs of their own, never those of a plain run.
TEST(CliBusinessDays, IcsEventsNameTheQuestion) {
    const auto r = run({"--calendar", "bank", "--format", "ics", "--nth", "-1", "20200201"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("UID:20200201-20200228-bank-nth-1@parubo"), std::string::npos) << r.out;
    const auto b = run({"--calendar", "bank", "--format", "ics", "--business-days", "-3", "20200106"});
    EXPECT_NE(b.out.find("UID:20200106-20191226-bank-business-days-3@parubo"), std::string::npos) << b.out;
}

}  // namespace
