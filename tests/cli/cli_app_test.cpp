#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <process.h>
#else
#include <unistd.h>
#endif

#include "cli_app.h"

namespace {

using parubo::cli::run_cli;

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

CliRun run(std::vector<std::string> args, const std::string& input = {}) {
    std::istringstream in(input);
    std::ostringstream out, err;
    CliRun result;
    result.status = run_cli(args, in, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The value of "date" in each JSON line.
std::vector<std::string> json_dates(const std::string& text) {
    std::vector<std::string> dates;
    for (const auto& line : lines_of(text)) {
        auto at = line.find("\"date\": \"");
        dates.push_back(at == std::string::npos ? "(none)" : line.substr(at + 9, 10));
    }
    return dates;
}

const std::string kBlock20191102 =
    "年月日：2019/11/02 土曜日\n"
    "パルボ：　2019/11/05 火曜日\n"
    "　2019/11/02は 土曜日\n"
    "　2019/11/03は 日曜日／文化の日\n"
    "　2019/11/04は 日曜日＋文化の日の振替休日\n";

TEST(CliHumanOutput, WorkedExampleBlock) {
    auto r = run({"20191102"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kBlock20191102);
    EXPECT_EQ(r.err, "");
}

// The window shows the first date after its activation as 2019年11月02日; the
// command line shows every date as later entries do, the second one included.
TEST(CliHumanOutput, EveryDateShowsTheSameDateTextWithBlankLineBetween) {
    auto r = run({"20191102", "20191102"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kBlock20191102 + "\n" + kBlock20191102);
}

TEST(CliHumanOutput, EraDisplayUsesReiwaTextAndHalfWidthSpace) {
    auto r = run({"--era", "R010503"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "年月日：令和01年05月03日 金曜日\n"
              "パルボ： 令和01年05月07日 火曜日\n"
              "　令和01年05月03日は 憲法記念日\n"
              "　令和01年05月04日は 土曜日／みどりの日\n"
              "　令和01年05月05日は 日曜日／子供の日\n"
              "　令和01年05月06日は 日曜日＋子供の日の振替休日\n");
}

TEST(CliJsonOutput, WholeLinesForWesternAndEraDisplay) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string line;
    };
    const Case cases[] = {
        {"western, three skipped days",
         {"--json", "20191102"},
         R"({"input": "20191102", "date": "2019/11/02", "weekday": "土曜日", "date_text": "2019/11/02", )"
         R"("payday": "2019/11/05", "payday_weekday": "火曜日", "payday_text": "　2019/11/05", "skipped": 3, )"
         R"("reasons": ["2019/11/02は 土曜日", "2019/11/03は 日曜日／文化の日", )"
         R"("2019/11/04は 日曜日＋文化の日の振替休日", "", ""]})"
         "\n"},
        {"era letter typed, business day",
         {"--json", "r010909"},
         R"({"input": "r010909", "date": "2019/09/09", "weekday": "月曜日", "date_text": "2019/09/09", )"
         R"("payday": "2019/09/09", "payday_weekday": "月曜日", "payday_text": "　2019/09/09", "skipped": 0, )"
         R"("reasons": ["", "", "", "", ""]})"
         "\n"},
        {"era display before Reiwa",
         {"--json", "--era", "20190426"},
         R"({"input": "20190426", "date": "2019/04/26", "weekday": "金曜日", "date_text": "平成31年04月26日", )"
         R"("payday": "2019/04/26", "payday_weekday": "金曜日", "payday_text": "　平成31年04月26日", "skipped": 0, )"
         R"("reasons": ["", "", "", "", ""]})"
         "\n"},
        {"era display in Reiwa",
         {"--json", "--era", "20191102"},
         R"({"input": "20191102", "date": "2019/11/02", "weekday": "土曜日", "date_text": "令和01年11月02日", )"
         R"("payday": "2019/11/05", "payday_weekday": "火曜日", "payday_text": " 令和01年11月05日", "skipped": 3, )"
         R"("reasons": ["令和01年11月02日は 土曜日", "令和01年11月03日は 日曜日／文化の日", )"
         R"("令和01年11月04日は 日曜日＋文化の日の振替休日", "", ""]})"
         "\n"},
    };
    for (const auto& c : cases) {
        auto r = run(c.args);
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.out, c.line) << c.name;
    }
}

TEST(CliMonths, MonthEndTypedGivesTwelveMonthEnds) {
    auto r = run({"--json", "--months", "12", "20190131"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(json_dates(r.out), (std::vector<std::string>{"2019/01/31", "2019/02/28", "2019/03/31", "2019/04/30",
                                                           "2019/05/31", "2019/06/30", "2019/07/31", "2019/08/31",
                                                           "2019/09/30", "2019/10/31", "2019/11/30", "2019/12/31"}));
    // Every line keeps the text as typed.
    for (const auto& line : lines_of(r.out)) EXPECT_EQ(line.rfind(R"({"input": "20190131", )", 0), 0u) << line;
}

// Each date starts afresh: the month end typed first must not put the second
// date into month-end mode, and a shortened day stays short.
TEST(CliMonths, EachDateHasItsOwnMode) {
    auto r = run({"--json", "--months=3", "20190131", "20190130"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(json_dates(r.out), (std::vector<std::string>{"2019/01/31", "2019/02/28", "2019/03/31", "2019/01/30",
                                                           "2019/02/28", "2019/03/28"}));
}

TEST(CliMonths, StopsQuietlyAtTheEndOfTheRange) {
    auto r = run({"--json", "--months", "100000", "99981015"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(json_dates(r.out), (std::vector<std::string>{"9998/10/15", "9998/11/15", "9998/12/15"}));
}

TEST(CliRejection, MessageOnStderrOtherDatesStillResolved) {
    auto r = run({"20190229", "20191102", "R010430"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kBlock20191102);
    EXPECT_EQ(r.err,
              "parubo-cli: 20190229: 月日不正！\n"
              "parubo-cli: R010430: 令和はR010501からです！\n");
}

TEST(CliRejection, JsonErrorObjectsOnStdoutAndMessagesOnStderr) {
    auto r = run({"--json", "H310501", "", "20191102"});
    EXPECT_EQ(r.status, 1);
    auto lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"input": "H310501", "error": "平成はH310430までです！"})");
    EXPECT_EQ(lines[1], R"({"input": "", "error": "入力してください！"})");
    EXPECT_EQ(json_dates(lines[2] + "\n"), std::vector<std::string>{"2019/11/02"});
    EXPECT_EQ(r.err,
              "parubo-cli: H310501: 平成はH310430までです！\n"
              "parubo-cli: (empty): 入力してください！\n");
}

TEST(CliUsage, BadCommandLinesExitTwoWithUsageAndNoOutput) {
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus", "20191102"},
        {"20191102", "-1"},
        {"--months", "0", "20191102"},
        {"--months", "abc", "20191102"},
        {"--months", "100001", "20191102"},
        {"--months", "1.5", "20191102"},
        {"20191102", "--months"},
        {"--saturday", "maybe"},
        {"--json=yes", "20191102"},
        {"--sunday=", "20191102"},
    };
    for (const auto& args : cases) {
        auto r = run(args);
        EXPECT_EQ(r.status, 2) << args[0] << ' ' << args[1];
        EXPECT_EQ(r.out, "") << args[0] << ' ' << args[1];
        EXPECT_EQ(r.err.rfind("parubo-cli: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("usage: parubo-cli"), std::string::npos) << r.err;
    }
}

TEST(CliUsage, HelpGoesToStdout) {
    auto r = run({"--help", "20191102"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("usage: parubo-cli", 0), 0u);
    EXPECT_NE(r.out.find("--months N"), std::string::npos);
    EXPECT_EQ(r.err, "");
}

// After "--" every argument is a date, even one that looks like an option.
TEST(CliUsage, DoubleDashEndsOptions) {
    auto r = run({"--", "-1", "--json", "20191102"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kBlock20191102);  // not JSON: --json was a date
    EXPECT_EQ(r.err,
              "parubo-cli: -1: 月日不正！\n"
              "parubo-cli: --json: 月日不正！\n");
}

TEST(CliStdin, OneDateALineCarriageReturnsDropped) {
    auto r = run({"--json"}, "20191102\r\n\nR011102");
    EXPECT_EQ(r.status, 1);
    auto lines = lines_of(r.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(json_dates(lines[0] + "\n"), std::vector<std::string>{"2019/11/02"});
    EXPECT_EQ(lines[0].rfind(R"({"input": "20191102", )", 0), 0u);
    EXPECT_EQ(lines[1], R"({"input": "", "error": "入力してください！"})");
    EXPECT_EQ(lines[2].rfind(R"({"input": "R011102", "date": "2019/11/02", )", 0), 0u);
    EXPECT_EQ(r.err, "parubo-cli: (empty): 入力してください！\n");
}

TEST(CliStdin, UsedAfterDoubleDashWithNoDates) {
    auto r = run({"--"}, "20191102\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, kBlock20191102);
}

// Odd bytes typed as a date still give one valid JSON line: escapes for
// quotes, backslashes and control characters, U+FFFD for each byte that is
// not part of a well-formed UTF-8 sequence.
TEST(CliJsonOutput, InputIsEscaped) {
    const std::string kBad = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string typed;
        std::string escaped;
    };
    const Case cases[] = {
        {"quote, backslash, controls", "a\"b\\c\td\x01\n\x7f", "a\\\"b\\\\c\\td\\u0001\\n\x7f"},
        {"stray and cut-off bytes", std::string("\xff") + "\xe6\x97" + "２", kBad + kBad + kBad + "２"},
        {"surrogate", "1\xed\xa0\x80", "1" + kBad + kBad + kBad},
        {"overlong slash", "2\xc0\xaf", "2" + kBad + kBad},
        {"above U+10FFFF", "3\xf4\x90\x80\x80", "3" + kBad + kBad + kBad + kBad},
        {"four-byte character kept", "4\xf0\x9f\x98\x80", "4\xf0\x9f\x98\x80"},
    };
    for (const auto& c : cases) {
        auto r = run({"--json", "--", c.typed});
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.out, "{\"input\": \"" + c.escaped + "\", \"error\": \"月日不正！\"}\n") << c.name;
    }
}

class CliSettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        folder_ = std::filesystem::temp_directory_path() /
                  ("parubo-cli-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::string write_settings(const std::string& bytes) {
        auto path = folder_ / "SE.DAT";
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string file_bytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    std::filesystem::path folder_;
};

TEST_F(CliSettingsFile, SaturdayAndHolidaysOffWithEraDisplay) {
    const std::string record = "0,2,0,8,2,,,\r\n";
    auto path = write_settings(record);
    auto r = run({"--settings", path, "20191102"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "年月日：令和01年11月02日 土曜日\n"
              "パルボ： 令和01年11月02日 土曜日\n");
    EXPECT_EQ(file_bytes(path), record);  // read, never written
}

// The switches win over the file, whether they come before or after it.
TEST_F(CliSettingsFile, SwitchesApplyAfterTheFile) {
    auto path = write_settings("0,2,0,8,2,,,\r\n");
    auto r = run({"--saturday", "on", "--western", "--settings=" + path, "--json", "20191102"});
    EXPECT_EQ(r.status, 0);
    // Holidays stay off: 11/03 is a plain Sunday and 11/04 no substitute.
    EXPECT_EQ(r.out,
              R"({"input": "20191102", "date": "2019/11/02", "weekday": "土曜日", "date_text": "2019/11/02", )"
              R"("payday": "2019/11/04", "payday_weekday": "月曜日", "payday_text": "　2019/11/04", "skipped": 2, )"
              R"("reasons": ["2019/11/02は 土曜日", "2019/11/03は 日曜日", "", "", ""]})"
              "\n");
}

TEST_F(CliSettingsFile, SwitchesOverDefaults) {
    auto r = run({"--json", "--saturday=off", "--sunday", "off", "--holidays", "on", "--new-year", "off", "20190101"});
    EXPECT_EQ(r.status, 0);
    // 1 January is still 元旦 with holidays on; 2 January is a business day.
    EXPECT_NE(r.out.find(R"("payday": "2019/01/02", )"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(R"("reasons": ["2019/01/01は 元旦", "", "", "", ""])"), std::string::npos) << r.out;
}

TEST_F(CliSettingsFile, UnreadableOrShortFileIsAnErrorOfUse) {
    const std::string missing = (folder_ / "missing.dat").string();
    const std::string short_file = write_settings("1,2,4,8,1\r\n");
    const std::string empty_file = (folder_ / "empty.dat").string();
    std::ofstream(empty_file, std::ios::binary).flush();
    for (const auto& path : {missing, short_file, empty_file, folder_.string()}) {
        auto r = run({"--settings", path, "20191102"});
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_EQ(r.out, "") << path;
        EXPECT_EQ(r.err.rfind("parubo-cli: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(path), std::string::npos) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(file_bytes(empty_file), "");
}

}  // namespace
