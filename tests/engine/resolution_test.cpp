// KEISAN: the work table, the payment business day, the reason lines and
// the display pattern, for the cases the day classes can combine into.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "window/resolution.h"
#include "test_support.h"

namespace parubo {
namespace {

using namespace std::chrono;
using testing::default_module;
using testing::kFullWidthSpace;
using testing::module_with;
using testing::resolve;
using testing::slashed;
using testing::text_of;
using testing::ymd;

// Runs the payment-date resolution on modules with chosen settings and compares three views of one
// result: the table of skipped days, the result fields of Module1 and the label texts. The case
// tables of day classes go through expect_resolution, which works out the dates, the day count and
// the reason lines from a row's start date and its list of days. Other tests spell out the labels
// in full, check how NENHYOJI drives the display pattern, and resolve twice in one module to show
// that nothing of the first call remains.
constexpr int kOff = 0;
// Each letter is the value that excludes its class of days; kOff, or a value that is not exactly
// the class's own, makes those days business days.
constexpr int S = kSaturdayBit, N = kSundayBit, H = kHolidayBit, J = kNewYearBit;

// The sum goes through sys_days because a calendar date has no operator for adding days; it
// carries over month and year ends.
Date plus_days(Date d, int n) { return Date{sys_days{d} + days{n}}; }

// Total and reason of one record.
struct Day {
    // Only zero or not zero is compared: 0 marks the payment day, and a skipped day must have
    // another value. The reason text is what tells the cases apart.
    int total;
    const char* reason;
};

struct ResolutionCase {
    const char* name;
    int doyou, nichiyou, shukujitsu, shogatsu;
    Date current;
    std::vector<Day> days;  // records 1.. up to and including the payment day
    const char* payday_weekday;
};

// Western display: checks the records up to the payment day, the results and
// the label texts, the lines built here from the expected reasons.
void expect_resolution(const ResolutionCase& c) {
    SCOPED_TRACE(c.name);
    Module1 m = module_with(c.doyou, c.nichiyou, c.shukujitsu, c.shogatsu);
    const ResultLabels labels = resolve(m, c.current);

    ASSERT_TRUE(m.KEISANHYO.has_value());
    const std::vector<DayStatus>& table = m.KEISANHYO->skipped;
    // The table holds the skipped days alone while a row also lists the payment day, hence the 1.
    // The sizes have to match before the loop indexes days, and an empty row stops here before
    // back() is called.
    ASSERT_EQ(table.size() + 1, c.days.size());
    EXPECT_EQ(c.days.back().total, 0);
    for (std::size_t k = 0; k < table.size(); ++k) {
        SCOPED_TRACE("record " + std::to_string(k + 1));
        EXPECT_EQ(slashed(table[k].date), slashed(plus_days(c.current, static_cast<int>(k))));
        EXPECT_NE(c.days[k].total, 0);
        EXPECT_EQ(reason_text(table[k]), c.days[k].reason);
    }
    // For the row starting on 30 December 2017, six entries give 5 skipped days and the payment
    // day 4 January 2018.
    const int skipped = static_cast<int>(c.days.size()) - 1;
    const Date payday = plus_days(c.current, skipped);
    EXPECT_EQ(m.ZURENISSU, skipped);
    EXPECT_EQ(text_of(m.KAKUTEIBI), slashed(payday));
    EXPECT_EQ(m.KAKUTEIYOUBI, c.payday_weekday);

    ResultLabels expected;
    expected.label3 = std::string(kFullWidthSpace) + slashed(payday);
    expected.label4 = c.payday_weekday;
    // The labels take at most kReasonLines reasons, though the table is checked in full above.
    // Lines not filled here are expected to be empty, which catches leftover text.
    for (int k = 0; k < skipped && k < kReasonLines; ++k)
        expected.reasons[k] = slashed(plus_days(c.current, k)) + "は " + c.days[k].reason;
    EXPECT_EQ(labels, expected);
}

TEST(KEISAN, WorkedExampleFieldByField) {
    Module1 m = default_module();
    const ResultLabels labels = resolve(m, ymd(2019, 11, 2));

    ASSERT_TRUE(m.KEISANHYO.has_value());
    const std::vector<DayStatus>& t = m.KEISANHYO->skipped;
    ASSERT_EQ(t.size(), 3u);
    // The third and fourth fields name the day's own holiday and the one it replaces; the last two
    // tell Saturday and Sunday. Monday the 4th carries neither flag, so the 日曜日 in its reason line
    // comes from being a substitute.
    EXPECT_EQ(t[0], (DayStatus{ymd(2019, 11, 2), DayKind::saturday, {}, {}, true, false}));
    EXPECT_EQ(t[1], (DayStatus{ymd(2019, 11, 3), DayKind::holiday, "文化の日", {}, false, true}));
    EXPECT_EQ(t[2], (DayStatus{ymd(2019, 11, 4), DayKind::substitute, {}, "文化の日", false, false}));
    EXPECT_EQ(text_of(m.KEISANHYO->payday), "2019/11/05");

    EXPECT_EQ(m.ZURENISSU, 3);
    EXPECT_EQ(text_of(m.KAKUTEIBI), "2019/11/05");
    EXPECT_EQ(m.KAKUTEIYOUBI, "火曜日");
    const ResultLabels expected{
        "\u30002019/11/05",
        "火曜日",
        {"2019/11/02は 土曜日", "2019/11/03は 日曜日／文化の日", "2019/11/04は 日曜日＋文化の日の振替休日", "", ""}};
    EXPECT_EQ(labels, expected);
}

// The rows show which reason wins. An excluded New Year hides the rest: 1 January 2017 is a
// Sunday, yet it reads 正月休日 and no substitute follows, so payment is on the 4th. With New Year not
// excluded, Sunday 1 January 2023 counts as 元旦, its substitute falls on the 2nd and payment on the
// 3rd.
TEST(KEISAN, DayClassCombinations) {
    const ResolutionCase cases[] = {
        {"business day", S, N, H, J, ymd(2019, 9, 9), {{0, ""}}, "月曜日"},
        {"weekend", S, N, H, J, ymd(2019, 9, 7), {{1, "土曜日"}, {3, "日曜日"}, {0, ""}}, "月曜日"},
        {"Saturday as business day", kOff, N, H, J, ymd(2019, 9, 7), {{0, ""}}, "土曜日"},
        {"Sunday holiday, Sundays not excluded",
         S,
         kOff,
         H,
         J,
         ymd(2019, 11, 2),
         {{1, "土曜日"}, {7, "文化の日"}, {0, ""}},
         "月曜日"},
        {"Saturday holiday",
         S,
         N,
         H,
         J,
         ymd(2019, 5, 4),
         {{8, "土曜日／みどりの日"}, {10, "日曜日／子供の日"}, {9, "日曜日＋子供の日の振替休日"}, {0, ""}},
         "火曜日"},
        {"Golden Week",
         S,
         N,
         H,
         J,
         ymd(2019, 5, 3),
         {{7, "憲法記念日"},
          {8, "土曜日／みどりの日"},
          {10, "日曜日／子供の日"},
          {9, "日曜日＋子供の日の振替休日"},
          {0, ""}},
         "火曜日"},
        {"1 January on a weekday",
         S,
         N,
         H,
         J,
         ymd(2019, 1, 1),
         {{12, "正月休日"}, {5, "正月休日"}, {5, "正月休日"}, {0, ""}},
         "金曜日"},
        {"1 January on a Sunday: no substitute",
         S,
         N,
         H,
         J,
         ymd(2017, 1, 1),
         {{15, "正月休日"}, {5, "正月休日"}, {5, "正月休日"}, {0, ""}},
         "水曜日"},
        {"New-Year days on a weekend",
         S,
         N,
         H,
         J,
         ymd(2016, 1, 1),
         {{12, "正月休日"}, {6, "正月休日"}, {8, "正月休日"}, {0, ""}},
         "月曜日"},
        {"across the year end: five lines",
         S,
         N,
         H,
         J,
         ymd(2017, 12, 30),
         {{1, "土曜日"}, {3, "日曜日"}, {12, "正月休日"}, {5, "正月休日"}, {5, "正月休日"}, {0, ""}},
         "木曜日"},
        {"1 January on a Sunday, New Year not excluded",
         S,
         N,
         H,
         kOff,
         ymd(2023, 1, 1),
         {{10, "日曜日／元旦"}, {9, "日曜日＋元旦の振替休日"}, {0, ""}},
         "火曜日"},
        // A class whose value is not exactly its bit value is a business-day class.
        {"DOYOU 5", 5, N, H, J, ymd(2019, 9, 7), {{0, ""}}, "土曜日"},
        {"NICHIYOU 1", S, 1, H, J, ymd(2019, 9, 8), {{0, ""}}, "日曜日"},
        {"SHUKUJITSU 1", S, N, 1, J, ymd(2019, 9, 16), {{0, ""}}, "月曜日"},
        {"SHOGATSU 4", S, N, H, 4, ymd(2019, 1, 2), {{0, ""}}, "水曜日"},
        {"nothing excluded", kOff, kOff, kOff, kOff, ymd(2019, 1, 1), {{0, ""}}, "火曜日"},
    };
    for (const auto& c : cases) expect_resolution(c);
}

// A Sunday holiday before the current date is examined too, so a current date
// that is itself the substitute holiday is skipped.
TEST(KEISAN, SubstituteHolidayBeforeTheCurrentDate) {
    // A substitute needs both Sundays and holidays excluded: with either one off, 4 November 2019
    // is itself the payment day. On 5 November the Sunday holiday no longer matters, as its
    // substitute was the 4th.
    const ResolutionCase cases[] = {
        {"substitute for 文化の日",
         S,
         N,
         H,
         J,
         ymd(2019, 11, 4),
         {{9, "日曜日＋文化の日の振替休日"}, {0, ""}},
         "火曜日"},
        {"substitute for 子供の日",
         S,
         N,
         H,
         J,
         ymd(2019, 5, 6),
         {{9, "日曜日＋子供の日の振替休日"}, {0, ""}},
         "火曜日"},
        {"day after the substitute", S, N, H, J, ymd(2019, 11, 5), {{0, ""}}, "火曜日"},
        {"no substitute when Sundays are business days", S, kOff, H, J, ymd(2019, 11, 4), {{0, ""}}, "月曜日"},
        {"no substitute when holidays are business days", S, N, kOff, J, ymd(2019, 11, 4), {{0, ""}}, "月曜日"},
        {"substitute for 元旦 on 2 January",
         S,
         N,
         H,
         kOff,
         ymd(2023, 1, 2),
         {{9, "日曜日＋元旦の振替休日"}, {0, ""}},
         "火曜日"},
    };
    for (const auto& c : cases) expect_resolution(c);
}

TEST(KEISAN, EraDisplayAfterTheChangeOfEra) {
    Module1 m = default_module(kEraYears);
    const ResultLabels labels = resolve(m, ymd(2019, 5, 3));
    // A Reiwa date with era years chosen gets an ordinary space in front; the Heisei and Western
    // labels have a full-width one.
    const ResultLabels expected{
        " 令和01年05月07日",
        "火曜日",
        {"令和01年05月03日は 憲法記念日", "令和01年05月04日は 土曜日／みどりの日",
         "令和01年05月05日は 日曜日／子供の日", "令和01年05月06日は 日曜日＋子供の日の振替休日", ""}};
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Era);
}

TEST(KEISAN, EraDisplayBeforeTheChangeOfEra) {
    Module1 m = default_module(kEraYears);
    EXPECT_EQ(resolve(m, ymd(2019, 4, 26)).label3, "\u3000平成31年04月26日");

    // 30 April 2019 is no holiday in the table: the weekend and 昭和の日 end there.
    const ResultLabels expected{
        "\u3000平成31年04月30日",
        "火曜日",
        {"平成31年04月27日は 土曜日", "平成31年04月28日は 日曜日", "平成31年04月29日は 昭和の日", "", ""}};
    EXPECT_EQ(resolve(m, ymd(2019, 4, 27)), expected);
}

struct PatternCase {
    const char* name;
    // 0 stands for a setting with no value at all, not for a stored 0; the test resets the field
    // for it.
    int nenhyoji;
    DisplayPattern before;
    DisplayPattern after;
    const char* label3;
};

// The resolution sets the pattern from NENHYOJI and leaves it for any other value.
TEST(KEISAN, DisplayPatternByNENHYOJI) {
    // The last row shows that the Era pattern alone does not bring the ordinary space: the text is
    // Reiwa, but with NENHYOJI empty the space in front is the full-width one.
    const PatternCase cases[] = {
        {"Western after a load", 1, DisplayPattern::Kanji, DisplayPattern::Slashed, "\u30002019/09/09"},
        {"era", 2, DisplayPattern::Kanji, DisplayPattern::Era, " 令和01年09月09日"},
        {"3 keeps kanji", 3, DisplayPattern::Kanji, DisplayPattern::Kanji, "\u30002019年09月09日"},
        {"empty keeps era", 0, DisplayPattern::Era, DisplayPattern::Era, "\u3000令和01年09月09日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1 m = default_module();
        m.NENHYOJI = c.nenhyoji;
        if (c.nenhyoji == 0) m.NENHYOJI.reset();
        m.HYOJIFMT = c.before;
        EXPECT_EQ(resolve(m, ymd(2019, 9, 9)).label3, c.label3);
        EXPECT_EQ(m.HYOJIFMT, c.after);
    }
}

TEST(KEISAN, ResultDateTextUsesReiwaTextOnlyWithEraYears) {
    Module1 m = default_module(kEraYears);
    // The kanji pattern separates the two rules: 1 May 2019 still comes out as Reiwa because era
    // years are chosen, while 30 April follows the pattern. With Western years, 1 May follows it
    // as well.
    m.HYOJIFMT = DisplayPattern::Kanji;
    EXPECT_EQ(result_date_text(m, ymd(2019, 5, 1)), "令和01年05月01日");
    EXPECT_EQ(result_date_text(m, ymd(2019, 4, 30)), "2019年04月30日");
    m.NENHYOJI = kWesternYears;
    EXPECT_EQ(result_date_text(m, ymd(2019, 5, 1)), "2019年05月01日");
}

// A second resolution shows no trace of the first: compared with the same
// date resolved in a module that never saw another.
TEST(KEISAN, TwoCallsInARow) {
    // These skip 0, 2 and 3 days, fewer than the 5 of the first call, so a line or record left
    // behind would show.
    for (const Date second : {ymd(2019, 9, 9), ymd(2019, 9, 7), ymd(2019, 11, 2)}) {
        SCOPED_TRACE(slashed(second));
        Module1 used = default_module();
        resolve(used, ymd(2017, 12, 30));  // five lines, New-Year and holiday fields set
        const ResultLabels labels = resolve(used, second);

        Module1 fresh = default_module();
        EXPECT_EQ(labels, resolve(fresh, second));
        EXPECT_EQ(used.ZURENISSU, fresh.ZURENISSU);
        EXPECT_EQ(text_of(used.KAKUTEIBI), text_of(fresh.KAKUTEIBI));
        ASSERT_TRUE(used.KEISANHYO && fresh.KEISANHYO);
        EXPECT_EQ(used.KEISANHYO->skipped, fresh.KEISANHYO->skipped);
        EXPECT_EQ(used.KEISANHYO->payday, fresh.KEISANHYO->payday);
    }
}

}  // namespace
}  // namespace parubo
