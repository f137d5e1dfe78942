// The messages in Japanese for a user who reads Japanese: the catalogue
// turns each English message into its Japanese text and keeps what the
// message quotes as typed; parubo-cli speaks Japanese under a Japanese
// locale and stays byte for byte English elsewhere.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "cli_test_support.h"
#include "files/windows_error_words.h"
#include "japanese_messages.h"

namespace parubo::cli {
namespace {

TEST(JapaneseMessages, CatalogueGivesJapaneseAndKeepsTheQuotedValues) {
    struct Case {
        const char* english;
        const char* japanese;
    };
    const Case cases[] = {
        {"--format needs text, json, csv or ics, not 'xml'",
         "--format には text、json、csv、ics のどれかを指定してください（'xml' は使えません）"},
        // A quoted value that looks like a message stays as typed.
        {"unknown option 'is a folder'", "'is a folder' というオプションはありません"},
        {"--saturday needs 'on' or 'off', not 'yes'", "--saturday には on か off を指定してください（'yes' は使えません）"},
        {"--list-holidays needs YEAR or FIRST:LAST, years 1873 to 9998, not '20'",
         "--list-holidays には 年 か 最初の年:最後の年 を、1873年から9998年の範囲で指定してください（'20' は使えません）"},
        // The values in another order than the English one.
        {"no business day 5 business days on from 9998/12/31 within the calendar's range",
         "9998/12/31 から 5 営業日の日は、カレンダーの範囲にありません"},
        {"2026/02 has 18 business days, fewer than 23", "2026/02 の営業日は 18 日で、23 日に足りません"},
        {"the date to count to: 月日不正！", "数える先の日付：月日不正！"},
        {"--fields takes names from input,payday, separated by commas, not 'x'",
         "--fields には input,payday の名前をカンマで区切って指定してください（'x' は使えません）"},
        {"no business day on or before 2026/01/05 within the calendar's range",
         "2026/01/05 以前の営業日は、カレンダーの範囲にありません"},
        // The system's English reason inside a message comes in Japanese too.
        {"settings file '/dev/zero' is not a regular file: it is a device",
         "設定ファイル '/dev/zero' は通常のファイルではありません（デバイスです）"},
        {"settings file 'a.dat' ends before its eighth field (the first line holds 3 of 8 fields)",
         "設定ファイル 'a.dat' は8つ目の項目の前で終わっています（1行目の項目は8つのうち 3 つです）"},
        {"cannot read settings file 'x': Permission denied", "設定ファイル 'x' を読み込めません（読み込む権限がありません）"},
        {"cannot write the output", "出力を書き込めません"},
        // An exact message matches only whole.
        {"cannot write the output!", "cannot write the output!"},
        {"a message nobody wrote", "a message nobody wrote"},
    };
    for (const Case& c : cases) EXPECT_EQ(messages::japanese_text(c.english), c.japanese) << c.english;
    EXPECT_EQ(messages::in_user_language("cannot write the output", false), "cannot write the output");
}

// A Windows error's words inside a message come in Japanese, as POSIX ones
// do: those of the same fault through the same entry.
TEST(JapaneseMessages, WindowsReasonsComeInJapanese) {
    for (const unsigned long code : {2ul, 3ul, 5ul, 19ul, 21ul, 23ul, 29ul, 30ul, 32ul, 33ul, 39ul, 53ul, 59ul, 64ul,
                                     65ul, 67ul, 80ul, 112ul, 123ul, 145ul, 170ul, 183ul, 206ul, 223ul, 267ul,
                                     1117ul, 1231ul, 1921ul, 4242ul}) {
        const std::string reason = os::windows_error_words(code).english;
        const std::string japanese = messages::japanese_text("cannot read settings file 'x': " + reason);
        EXPECT_TRUE(japanese.starts_with("設定ファイル 'x' を読み込めません（")) << japanese;
        EXPECT_EQ(japanese.find(reason), std::string::npos) << japanese;
    }
}

// parubo's help in Japanese names every option the English one names.
TEST(JapaneseMessages, ParuboHelpNamesEveryOption) {
    const std::string_view help = messages::parubo_help_japanese();
    for (const char* option : {"--calendar window|law|bank|government", "--calendar law", "--calendar bank",
                               "--calendar government", "--closed", "--holidays-csv", "--help"})
        EXPECT_NE(help.find(option), std::string_view::npos) << option;
}

#ifndef _WIN32
// The locale of the messages, set for one test and put back after it.
class MessagesLocale : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                ::setenv(names[i], saved_[i]->c_str(), 1);
            } else {
                ::unsetenv(names[i]);
            }
        }
    }
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(MessagesLocale, JapaneseLocaleGetsJapaneseMessagesAndUsage) {
    ::setenv("LANG", "ja_JP.UTF-8", 1);
    const auto bad = test::run({"--roll", "nxet", "20200101"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.starts_with("parubo-cli: --roll には next、previous、modified-following、"
                                    "modified-preceding のどれかを指定してください（'nxet' は使えません）\n使い方: "))
        << bad.err;
    EXPECT_NE(bad.err.find("詳しくは 'parubo-cli --help' を見てください。\n"), std::string::npos) << bad.err;
    EXPECT_TRUE(bad.out.empty());

    // The question's error, in the JSON cell and on standard error; the keys stay.
    const auto nth = test::run({"--nth", "23", "--json", "20260201"});
    EXPECT_EQ(nth.status, 1);
    EXPECT_NE(nth.out.find(R"("error": "2026/02 の営業日は 18 日で、23 日に足りません")"), std::string::npos) << nth.out;
    EXPECT_EQ(nth.err, "parubo-cli: 20260201: 2026/02 の営業日は 18 日で、23 日に足りません\n");

    // A per-line question's line that cannot be read, in its cell and on
    // standard error.
    const auto line = test::run({"--business-days", "per-line", "--format", "csv"}, "20260105\n");
    EXPECT_EQ(line.status, 1);
    EXPECT_NE(line.out.find("--business-days per-line の行は「日付 N」で、空白かタブで区切ります"), std::string::npos)
        << line.out;
    EXPECT_EQ(line.err, "parubo-cli: 20260105: --business-days per-line の行は「日付 N」で、空白かタブで区切ります\n");

    // A closed-days file's error comes from the engine's Japanese text.
    const auto closed = test::run({"--closed", "/nonexistent/closed.txt", "20200101"});
    EXPECT_EQ(closed.status, 2);
    EXPECT_TRUE(closed.err.starts_with("parubo-cli: --closed /nonexistent/closed.txt"));
    EXPECT_EQ(closed.err.find("cannot"), std::string::npos) << closed.err;
    EXPECT_EQ(closed.err.find("No such file"), std::string::npos) << closed.err;

    // The CSV header is read by scripts: the same in every language.
    EXPECT_TRUE(test::run({"--format", "csv", "20200101"}).out.starts_with("input,date,weekday,date_text,payday,"));
}

TEST_F(MessagesLocale, OtherLocalesKeepTheEnglishMessages) {
    for (const char* lang : {"C.UTF-8", "en_US.UTF-8"}) {
        ::setenv("LANG", lang, 1);
        const auto bad = test::run({"--roll", "nxet", "20200101"});
        EXPECT_TRUE(bad.err.starts_with("parubo-cli: --roll needs next, previous, modified-following or "
                                        "modified-preceding, not 'nxet'\nusage: parubo-cli "))
            << bad.err;
        EXPECT_EQ(test::run({"--nth", "23", "20260201"}).err,
                  "parubo-cli: 20260201: 2026/02 has 18 business days, fewer than 23\n");
    }
}
#endif

}  // namespace
}  // namespace parubo::cli
