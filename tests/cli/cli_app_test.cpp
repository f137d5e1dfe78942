#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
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
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "cli_app.h"
#include "cli_test_support.h"
#include "window/date_entry.h"
#include "window/reset.h"
#include "window/settings_procedures.h"

namespace {

using parubo::cli::run_cli;

using parubo::cli::test::CliRun;
using parubo::cli::test::lines_of;
using parubo::cli::test::run;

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
    auto r = run({"--calendar", "window", "--era", "R010503"});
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
         {"--calendar", "window", "--json", "20191102"},
         R"({"input": "20191102", "date": "2019/11/02", "weekday": "土曜日", "date_text": "2019/11/02", )"
         R"("payday": "2019/11/05", "payday_weekday": "火曜日", "payday_text": "　2019/11/05", "skipped": 3, )"
         R"("reasons": ["2019/11/02は 土曜日", "2019/11/03は 日曜日／文化の日", )"
         R"("2019/11/04は 日曜日＋文化の日の振替休日", "", ""], "projected": false})"
         "\n"},
        {"era letter typed, business day",
         {"--calendar", "window", "--json", "r010909"},
         R"({"input": "r010909", "date": "2019/09/09", "weekday": "月曜日", "date_text": "2019/09/09", )"
         R"("payday": "2019/09/09", "payday_weekday": "月曜日", "payday_text": "　2019/09/09", "skipped": 0, )"
         R"("reasons": ["", "", "", "", ""], "projected": false})"
         "\n"},
        {"era display before Reiwa",
         {"--calendar", "window", "--json", "--era", "20190426"},
         R"({"input": "20190426", "date": "2019/04/26", "weekday": "金曜日", "date_text": "平成31年04月26日", )"
         R"("payday": "2019/04/26", "payday_weekday": "金曜日", "payday_text": "　平成31年04月26日", "skipped": 0, )"
         R"("reasons": ["", "", "", "", ""], "projected": false})"
         "\n"},
        {"era display in Reiwa",
         {"--calendar", "window", "--json", "--era", "20191102"},
         R"({"input": "20191102", "date": "2019/11/02", "weekday": "土曜日", "date_text": "令和01年11月02日", )"
         R"("payday": "2019/11/05", "payday_weekday": "火曜日", "payday_text": " 令和01年11月05日", "skipped": 3, )"
         R"("reasons": ["令和01年11月02日は 土曜日", "令和01年11月03日は 日曜日／文化の日", )"
         R"("令和01年11月04日は 日曜日＋文化の日の振替休日", "", ""], "projected": false})"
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
    auto r = run({"--json", "--months=3", "--step=window", "20190131", "20190130"});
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

// A message quotes what was typed at most 64 bytes long, with every
// character that could upset a terminal or reorder the line shown as an
// escape: C0 controls as \xNN, C1 controls and bidirectional and other
// format characters as \uNNNN.
TEST(CliUsage, MessagesQuoteTypedTextShortAndEscaped) {
    const std::string long_value(131072, 'x');
    struct Case {
        std::vector<std::string> args;
        std::string first_line;
    };
    const Case cases[] = {
        {{"--format", long_value},
         "parubo-cli: --format needs text, json, csv or ics, not '" + std::string(64, 'x') + "… (131072 bytes)'"},
        {{"--calendar", "\xc2\x85\xe2\x80\xae" "abc\x1b[2J"},
         "parubo-cli: --calendar needs bank, law, government or window, not '\\u0085\\u202eabc\\x1b[2J'"},
        {{"--\xe2\x80\x8f" "bogus"}, "parubo-cli: unknown option '--\\u200fbogus'"},
        {{"--until", "\xef\xbb\xbf" "2019\xe2\x81\xa6"}, "parubo-cli: --until '\\ufeff2019\\u2066': 月日不正！"},
        {{"--", "\xe2\x80\xae" "20191102\xc2\x85", "\xe2\x80\xa8" "1"},
         "parubo-cli: \\u202e20191102\\u0085: 月日不正！"},
    };
    for (const auto& c : cases) {
        const auto r = run(c.args);
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(lines_of(r.err).at(0), c.first_line);
    }
    EXPECT_EQ(lines_of(run({"--", "\xe2\x80\xa8" "1"}).err).at(0), "parubo-cli: \\u20281: 月日不正！");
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

class CliSettingsFile : public parubo::cli::test::FolderTest {
protected:
    std::string write_settings(const std::string& bytes) {
        auto path = folder_ / "SE.DAT";
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string file_bytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
};

TEST_F(CliSettingsFile, SaturdayAndHolidaysOffWithEraDisplay) {
    const std::string record = "0,2,0,8,2,,,\r\n";
    auto path = write_settings(record);
    auto r = run({"--calendar", "window", "--settings", path, "20191102"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "年月日：令和01年11月02日 土曜日\n"
              "パルボ： 令和01年11月02日 土曜日\n");
    EXPECT_EQ(file_bytes(path), record);  // read, never written
}

// The switches win over the file, whether they come before or after it.
TEST_F(CliSettingsFile, SwitchesApplyAfterTheFile) {
    auto path = write_settings("0,2,0,8,2,,,\r\n");
    auto r = run({"--calendar", "window", "--saturday", "on", "--western", "--settings=" + path, "--json", "20191102"});
    EXPECT_EQ(r.status, 0);
    // Holidays stay off: 11/03 is a plain Sunday and 11/04 no substitute.
    EXPECT_EQ(r.out,
              R"({"input": "20191102", "date": "2019/11/02", "weekday": "土曜日", "date_text": "2019/11/02", )"
              R"("payday": "2019/11/04", "payday_weekday": "月曜日", "payday_text": "　2019/11/04", "skipped": 2, )"
              R"("reasons": ["2019/11/02は 土曜日", "2019/11/03は 日曜日", "", "", ""], "projected": false})"
              "\n");
}

TEST_F(CliSettingsFile, SwitchesOverDefaults) {
    auto r = run({"--calendar", "window", "--json", "--saturday=off", "--sunday", "off", "--holidays", "on", "--new-year", "off", "20190101"});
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

// The file name on the command line is UTF-8 (on Windows by the program's
// manifest): a file in a folder named in Japanese is found and read. On
// POSIX a name is bytes, and one that is no UTF-8 is still opened as given.
TEST_F(CliSettingsFile, NamesAreReadAsUtf8) {
    std::vector<std::string> folders = {"設定テスト"};
#ifndef _WIN32
    folders.push_back("latin1-\xe9t\xe9");
#endif
    for (const std::string& name : folders) {
        const std::string folder = folder_.string() + "/" + name;
        std::filesystem::create_directory(std::filesystem::path(std::u8string(folder.begin(), folder.end())));
        std::ofstream(std::filesystem::path(std::u8string(folder.begin(), folder.end())) / "SE.DAT", std::ios::binary)
            << "0,2,0,8,2,,,\r\n";
        auto r = run({"--calendar", "window", "--settings", folder + "/SE.DAT", "20191102"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out,
                  "年月日：令和01年11月02日 土曜日\n"
                  "パルボ： 令和01年11月02日 土曜日\n");
    }
}

// --- Attacks ----------------------------------------------------------------

// Settings files the CLI must refuse, at once and with a message that names
// the file and what is wrong, without reading them whole or waiting on them.
TEST_F(CliSettingsFile, RefusesWhatIsNoUsableSettingsFileAtOnce) {
    struct Case {
        std::string path;
        std::string cause;
    };
    std::vector<Case> cases = {
        {folder_.string(), "is a folder"},
        {write_settings("0,2,4\r\n8,1,,,\r\n"), "ends before its eighth field"},  // split record, as the window
        {(folder_ / "missing").string(), "No such file"},
    };
#ifdef _WIN32
    // The null device, in every folder: refused at once, never read; the
    // C runtime's words for it differ between Windows versions and Wine.
    cases.push_back({"NUL", ""});
#else
    const std::string fifo = (folder_ / "pipe").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    cases.push_back({"/dev/zero", "is a device"});
    cases.push_back({fifo, "is a named pipe"});  // no writer: opening it for reading would wait for ever
#endif
    for (const auto& c : cases) {
        const auto begin = std::chrono::steady_clock::now();
        auto r = run({"--settings", c.path, "20191102"});
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2)) << c.path;
        EXPECT_EQ(r.status, 2) << c.path;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_NE(r.err.find("'" + c.path + "'"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.cause), std::string::npos) << r.err;
    }

    // A file name with control characters is quoted on one line, visibly.
    auto r = run({"--settings", (folder_ / "a\nb\x1b[2J").string(), "20191102"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find("a\\x0ab\\x1b[2J'"), std::string::npos) << r.err;
}

// The CLI reads a settings file with the window's reader: for every file the
// window loads, the CLI pays on the day the window does; for every file the
// window refuses, the CLI refuses too.
TEST_F(CliSettingsFile, AgreesWithTheWindowsReader) {
    const std::string files[] = {
        "\xEF\xBB\xBF"
        "0,2,4,8,1,,,",  // byte-order mark: Saturdays are business days
        "0,2,4,8,1,,,\r\n",
        "0,2,4\r\n8,1,,,\r\n",  // a record split over two lines
        "0,2,4,8,1\r\n",
        "1,2,4,8,1,,,\r0,0,0,0,2,,,\r",  // CR line ends: only the first line
        " 0 ,2, 0 ,8,2,,,\n",
        "\"0\",2,4,8,1,,,\r\n",
        "\xEF\xBB\xBF",
        std::string("0,2,0,8,2,,\0\0,\0x", 16),
    };
    for (const auto& bytes : files) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const std::string path = write_settings(bytes);
        parubo::Module1 window;
        const parubo::LoadResult load = parubo::YOMIKOMI(window, folder_);
        auto r = run({"--calendar", "window", "--json", "--settings", path, "20191102"});
        if (load.status != parubo::LoadResult::Status::Loaded) {
            EXPECT_EQ(r.status, 2);
            continue;
        }
        parubo::reset_engine(window);
        ASSERT_EQ(parubo::press_enter(window, "20191102").kind, parubo::EnterOutcome::Kind::Accepted);
        ASSERT_TRUE(window.KAKUTEIBI.has_value());
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("\"payday\": \"" + parubo::canonical_text(*window.KAKUTEIBI) + "\""), std::string::npos)
            << r.out;
    }
}

// A long line is kept only in part and quoted in part: its start, at most
// 64 bytes, control characters as \xNN, and its length.
TEST(CliStdin, LongLineIsQuotedShortWithControlCharactersVisible) {
    std::string line = "\x1b[2J\x01";
    while (line.size() < 1000000) line += "abc\x7f\t";
    auto r = run({"--json"}, line + "\n20191102\n");
    EXPECT_EQ(r.status, 1);
    const auto lines = lines_of(r.err);
    ASSERT_EQ(lines.size(), 1u) << r.err.substr(0, 300);
    EXPECT_LT(lines[0].size(), 200u);
    EXPECT_EQ(lines[0].rfind("parubo-cli: \\x1b[2J\\x01abc\\x7f\\x09abc", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("… (" + std::to_string(line.size()) + " bytes): 月日不正！"), std::string::npos)
        << lines[0];
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
    // The JSON line quotes the kept start only; the next date is still resolved.
    const auto out_lines = lines_of(r.out);
    ASSERT_EQ(out_lines.size(), 2u);
    EXPECT_LT(out_lines[0].size(), 8000u);
    EXPECT_EQ(json_dates(out_lines[1] + "\n"), std::vector<std::string>{"2019/11/02"});
}

// The real program under bash redirections, /dev/full and fork: POSIX only.
// scripts/test-windows runs parubo-cli.exe under Wine on its own cases.
#ifndef _WIN32
// Runs the real program under bash with `shell` redirections; returns the
// exit status and standard error.
CliRun run_program(const std::string& shell_command) {
    const std::string err_file =
        std::filesystem::temp_directory_path() / ("parubo-cli-err-" + std::to_string(::getpid()));
    const std::string command = "bash -c '" + shell_command + "' 2>" + err_file;
    CliRun result;
    const int status = std::system(command.c_str());
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(err_file, std::ios::binary);
    result.err.assign(std::istreambuf_iterator<char>(in), {});
    std::filesystem::remove(err_file);
    return result;
}

const std::string kProgram = PARUBO_CLI_PROGRAM;

TEST(CliProgram, UnusableStandardInputIsAnError) {
    for (const std::string redirect : {"<&-", "< /"}) {
        const auto begin = std::chrono::steady_clock::now();
        auto r = run_program(kProgram + " " + redirect);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(5));
        EXPECT_EQ(r.status, 2) << redirect;
        EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("parubo-cli: standard input is ", 0), 0u) << r.err;
    }
}

// A full disk or a closed pipe stops the program at the first failed write:
// exit 1 and one message, even with endless input.
TEST(CliProgram, StopsAtTheFirstWriteError) {
    const std::string commands[] = {
        kProgram + " 20191102 >/dev/full",
        "yes 20191102 | " + kProgram + " >/dev/full",
        "yes 20190229 | " + kProgram + " --json >/dev/full",
        "trap \"\" PIPE; yes 20191102 | " + kProgram + " | head -c 10 >/dev/null; exit ${PIPESTATUS[1]}",
    };
    for (const auto& command : commands) {
        const auto begin = std::chrono::steady_clock::now();
        auto r = run_program(command);
        EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(10)) << command;
        EXPECT_EQ(r.status, 1) << command;
        const auto messages = lines_of(r.err);
        EXPECT_EQ(std::count(messages.begin(), messages.end(), "parubo-cli: cannot write the output"), 1)
            << r.err.substr(0, 500);
    }
}

// Memory stays flat: 20 MB of rejected dates on standard input, each echoed
// on standard error, keep the program's peak resident size at a few MB.
TEST(CliProgram, MemoryStaysFlatOnLargeRejectedInput) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "under AddressSanitizer resident memory measures its shadow memory, not the program";
#endif
    const std::string input = std::filesystem::temp_directory_path() / ("parubo-cli-big-" + std::to_string(::getpid()));
    {
        std::ofstream out(input, std::ios::binary);
        const std::string line = "2019022920190229999\n";
        for (int i = 0; i < 1000000; ++i) out << line;
        out << std::string(5000000, 'z') << '\n';
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int in = ::open(input.c_str(), O_RDONLY);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(in, 0);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execl(kProgram.c_str(), kProgram.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ASSERT_EQ(::wait4(child, &status, 0, &usage), child);
    std::filesystem::remove(input);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_LT(usage.ru_maxrss, 16 * 1024) << "peak resident size in KiB";
}

#endif  // _WIN32

}  // namespace
