// What the Windows window says of a command line or a file it refuses: every
// refusal has its Japanese text, the values as typed, the system's reason
// why a file cannot be opened in Japanese too. No window: runs with no
// display.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "start_options.h"

namespace parubo::ui {
namespace {

TEST(StartRefusal, EveryBadCommandLineHasItsJapaneseText) {
    struct Case {
        std::vector<std::string> arguments;
        const char* japanese;
    };
    const Case cases[] = {
        {{"--calendar", "moon"}, "moon というカレンダーはありません（window、law、bank、government のどれかです）"},
        {{"--calendar"}, "--calendar には値が必要です"},
        {{"--closed"}, "--closed には値が必要です"},
        {{"--holidays-csv"}, "--holidays-csv には値が必要です"},
        {{"--verbose"}, "--verbose という引数は使えません（--help を参照）"},
        {{"--calendar=window", "--closed=休業日.txt"},
         "--closed は --calendar window と一緒に指定できません。law、bank、government のどれかを指定してください"},
        {{"--holidays-csv", "x.csv", "--calendar", "window"},
         "--holidays-csv は --calendar window と一緒に指定できません。law、bank、government "
         "のどれかを指定してください"},
    };
    for (const Case& c : cases) {
        const auto read = read_start_options(c.arguments);
        const auto* refusal = std::get_if<StartOptionsError>(&read);
        ASSERT_NE(refusal, nullptr) << c.arguments.front();
        EXPECT_EQ(refusal->japanese, c.japanese) << refusal->message;
    }
}

TEST(StartRefusal, AFileThatCannotBeReadIsToldInJapanese) {
    const auto folder = std::filesystem::temp_directory_path() / "parubo-start-refusal";
    std::filesystem::create_directories(folder);
    const auto bad_line = folder / "closed.txt";
    std::ofstream(bad_line, std::ios::binary) << "2027-02-30 創立記念日\n";
    struct Case {
        StartOptions options;
        const char* starts;
        const char* says;
    };
    StartOptions missing_list;
    missing_list.base = BaseCalendar::bank;
    missing_list.holidays_csv = folder / "none.csv";
    StartOptions bad_closed;
    bad_closed.base = BaseCalendar::law;
    bad_closed.closed_file = bad_line;
    for (const Case& c : {Case{missing_list, "--holidays-csv ", "開けません"}, Case{bad_closed, "--closed ", "日付"}}) {
        const auto made = chosen_calendar(c.options);
        const auto* refusal = std::get_if<StartOptionsError>(&made);
        ASSERT_NE(refusal, nullptr) << c.starts;
        const std::string& text = refusal->japanese;
        EXPECT_TRUE(text.starts_with(c.starts)) << text;
        EXPECT_NE(text.find(c.says), std::string::npos) << text;
        // The system's words ("No such file or directory") are Japanese too.
        for (const char* english : {"cannot", "not a", "No such"}) {
            EXPECT_EQ(text.find(english), std::string::npos) << text;
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace parubo::ui
