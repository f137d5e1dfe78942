// Dates as clerks type them: each form read to its date, refusals with the
// window's own messages, and the texts that are no clerk form left to the
// window's reader.
#include <gtest/gtest.h>

#include "typed_dates/clerk_dates.h"
#include "window/date_entry.h"
#include "test_support.h"

namespace parubo {
namespace {

using testing::ymd;

// "2026/05/03", a message, or "no form".
std::string outcome(std::string_view text) {
    const auto read = read_clerk_date(text);
    if (!read) return "no form";
    if (read->date) return testing::slashed(*read->date);
    return std::string(read->message);
}

struct Case {
    std::string_view text;
    std::string expected;
};

TEST(ClerkDates, ReadsEachForm) {
    const Case cases[] = {
        {"2026/05/03", "2026/05/03"},
        {"2026/5/3", "2026/05/03"},
        {"2026-5-3", "2026/05/03"},
        {"2026-05-03", "2026/05/03"},
        {"2026.5.3", "2026/05/03"},
        {"2026年5月3日", "2026/05/03"},
        {"R8.5.3", "2026/05/03"},
        {"r08.05.03", "2026/05/03"},
        {"R8/5/3", "2026/05/03"},
        {"令和8年5月3日", "2026/05/03"},
        {"令和元年5月1日", "2019/05/01"},
        {"H31.4.30", "2019/04/30"},
        {"平成31年4月30日", "2019/04/30"},
        {"平成元年1月8日", "1989/01/08"},
        {"昭和64年1月7日", "1989/01/07"},
        {"S64.1.7", "1989/01/07"},
        {"s1.12.25", "1926/12/25"},
        {"2024/2/29", "2024/02/29"},
        // Full-width digits, letters, marks and spaces.
        {"２０２６／５／３", "2026/05/03"},
        {"令和８年５月３日", "2026/05/03"},
        {"Ｒ８．５．３", "2026/05/03"},
        {"ｈ３１．４．３０", "2019/04/30"},
        {"２０２６０５０３", "2026/05/03"},
        {"Ｒ０８０５０３", "2026/05/03"},
        {"\u3000 2026/5/3\u3000", "2026/05/03"},
        // The window checks no end of Showa; neither does its compact form here.
        {"S64.1.8", "1989/01/08"},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(c.text), c.expected) << c.text;
}

TEST(ClerkDates, RefusesWithTheWindowsMessages) {
    const std::string bad(kMsgBadDate), reiwa(kMsgReiwaFrom), heisei(kMsgHeiseiUntil);
    const Case cases[] = {
        {"2026/2/30", bad},         {"2025/2/29", bad},         {"2026/13/1", bad},         {"2026/0/1", bad},
        {"1800/1/1", bad},          {"令和8年2月30日", bad},    {"R8.13.1", bad},           {"R8.5.32", bad},
        {"２０２６０２３０", bad},  {"令和元年4月30日", reiwa}, {"R1.4.30", reiwa},         {"令和0年5月1日", reiwa},
        {"平成31年5月1日", heisei}, {"H31.5.1", heisei},        {"Ｈ３１０５０１", heisei},
    };
    for (const Case& c : cases) EXPECT_EQ(outcome(c.text), c.expected) << c.text;
}

TEST(ClerkDates, LeavesOtherTextsToTheWindowsReader) {
    const std::string_view texts[] = {
        "20260503",      "R080503",      "",           "\u3000",    "2026/5",      "2026/5/3/1",
        "2026/5-3",      "26/5/3",       "2026/005/3", "20260/5/3", "令和8年5月3", "令和8年5月3日です",
        "大正1年1月1日", "T1.1.1",       "R8.5",       "R123.1.1",  "R8.5/3",      "明日",
        "\xFF",          "2026/5/3\xFF",
    };
    for (const std::string_view t : texts) EXPECT_EQ(outcome(t), "no form") << t;
}

}  // namespace
}  // namespace parubo
