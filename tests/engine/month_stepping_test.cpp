// Month stepping: same day or month end, forward and back, the values a step
// changes and keeps, the labels it returns, and the edges of the year range.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "window/date_entry.h"
#include "window/month_stepping.h"
#include "test_support.h"

namespace parubo {
namespace {

using namespace std::chrono;
using testing::default_module;
using testing::resolve;
using testing::text_of;

constexpr auto F = StepDirection::Forward;
constexpr auto B = StepDirection::Back;

// Goes through press_enter, so the module holds whatever a real entry leaves behind. The check
// inside is non-fatal: a refused entry is reported with its text, and the module is still
// returned.
Module1 typed(const char* text, int nenhyoji = kWesternYears) {
    Module1 m = default_module(nenhyoji);
    EXPECT_EQ(press_enter(m, text).kind, EnterOutcome::Kind::Accepted) << text;
    return m;
}

// lands_on is written as yyyy/mm/dd because it is compared with the text of NENGAPPI and also
// parsed back into a date.
struct Step {
    StepDirection direction;
    const char* lands_on;
};

// The steps run one after another on the same module, so each starts from the date the previous
// one reached.
struct SteppingCase {
    const char* name;
    const char* typed;
    std::vector<Step> steps;
};

TEST(StepMonth, SameDayAndMonthEndModes) {
    // A same-day step counts from the current date, not the typed one: 1/30 is cut to 2/28, and
    // the next step gives 3/28, not 3/30. A typed month end goes to the last day instead: 1/31,
    // 2/28, 3/31.
    const SteppingCase cases[] = {
        {"same day shortened once stays short", "20190130", {{F, "2019/02/28"}, {F, "2019/03/28"}, {B, "2019/02/28"}}},
        {"same day into a leap February", "20200130", {{F, "2020/02/29"}}},
        {"same day back into February", "20190330", {{B, "2019/02/28"}}},
        {"same day onto a month end stays same day", "20190128", {{F, "2019/02/28"}, {F, "2019/03/28"}}},
        {"same day over the year end", "20191215", {{F, "2020/01/15"}, {B, "2019/12/15"}}},
        {"month ends", "20190131", {{F, "2019/02/28"}, {F, "2019/03/31"}, {B, "2019/02/28"}, {B, "2019/01/31"}}},
        {"month ends over the year end", "20191231", {{F, "2020/01/31"}, {F, "2020/02/29"}}},
        {"month ends back over the year end", "20200131", {{B, "2019/12/31"}, {B, "2019/11/30"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1 m = typed(c.typed);
        // Saved after the entry and before the first step, so every later step is compared with
        // what the entry left.
        const long nyuryokuchi = m.NYURYOKUCHI;
        const int month = m.TAISHOTSUKI, day = m.TAISHOBI, getsumatsu = m.GETSUMATSU;
        for (const auto& s : c.steps) {
            SCOPED_TRACE(s.lands_on);
            const auto stepped = step_month(m, s.direction);
            ASSERT_TRUE(stepped.has_value());
            EXPECT_EQ(text_of(m.NENGAPPI), s.lands_on);
            const Date d = *testing::parse_canonical(s.lands_on);
            // TAISHONEN follows the step while TAISHOTSUKI and TAISHOBI do not. After 20191215 and
            // one step forward it is 2020, with the other two unchanged.
            EXPECT_EQ(m.TAISHONEN, static_cast<int>(d.year()));

            // The step rebuilt the table of the new year and resolved the new date.
            ASSERT_TRUE(m.SHUKUBI.has_value());
            // Slot 16 holds January 1 of the year after the table's year, so it shows which year
            // the table was built for: 2021/01/01 once a step reaches 2020.
            EXPECT_EQ(text_of(testing::slot_date(m, 16)), std::to_string(static_cast<int>(d.year()) + 1) + "/01/01");
            // A separate module gives the expected result, so nothing left in m by the entry or
            // earlier steps can influence it.
            Module1 fresh = default_module();
            EXPECT_EQ(stepped->results, resolve(fresh, d));
            EXPECT_EQ(text_of(m.KAKUTEIBI), text_of(fresh.KAKUTEIBI));
            EXPECT_EQ(stepped->label2, weekday_name(d));

            // A step changes neither the typed date nor the month-end mode.
            EXPECT_EQ(m.NYURYOKUCHI, nyuryokuchi);
            EXPECT_EQ(m.TAISHOTSUKI, month);
            EXPECT_EQ(m.TAISHOBI, day);
            EXPECT_EQ(m.GETSUMATSU, getsumatsu);
        }
    }
}

// Once a month end was typed, a later typed date that is no month end still
// steps by month ends.
TEST(StepMonth, MonthEndModeKeptOverALaterEntry) {
    // The first entry sets the mode. A same-day step from 3/15 would give 4/15; landing on 4/30
    // shows the mode survived the second entry.
    Module1 forward = typed("20190131");
    press_enter(forward, "20190315");
    ASSERT_TRUE(step_month(forward, F).has_value());
    EXPECT_EQ(text_of(forward.NENGAPPI), "2019/04/30");

    Module1 back = typed("20190131");
    // Clearing the typed date between the entries does not reset the mode either: the step back
    // gives 2/28, not 2/15.
    clear_typed_date(back);
    press_enter(back, "20190315");
    ASSERT_TRUE(step_month(back, B).has_value());
    EXPECT_EQ(text_of(back.NENGAPPI), "2019/02/28");
}

TEST(StepMonth, StepOntoTheWorkedExample) {
    Module1 m = typed("20191002");
    const auto stepped = step_month(m, F);
    ASSERT_TRUE(stepped.has_value());
    // The step lands on Saturday 11/02. The result moves past that day, the Sunday holiday and its
    // Monday substitute to Tuesday 11/05, using three of the five reason lines.
    const ResultLabels expected{
        "\u30002019/11/05",
        "火曜日",
        {"2019/11/02は 土曜日", "2019/11/03は 日曜日／文化の日", "2019/11/04は 日曜日＋文化の日の振替休日", "", ""}};
    EXPECT_EQ(stepped->results, expected);
    // label2 is the weekday of the date stepped to, 11/02, while the weekday within the results
    // belongs to 11/05.
    EXPECT_EQ(stepped->label2, "土曜日");
}

struct LabelCase {
    const char* name;
    int nenhyoji;
    DisplayPattern before_step;  // as a settings load in between may leave it
    const char* typed;
    const char* label1;
    DisplayPattern after_step;
};

TEST(StepMonth, DateLabelAndDisplayPattern) {
    const LabelCase cases[] = {
        {"Western after a reload", 1, DisplayPattern::Kanji, "20190901", "2019/10/01", DisplayPattern::Slashed},
        {"era, Reiwa", 2, DisplayPattern::Era, "20190901", "令和01年10月01日", DisplayPattern::Era},
        {"era, Heisei", 2, DisplayPattern::Era, "20190315", "平成31年04月15日", DisplayPattern::Era},
        {"NENHYOJI 3 keeps kanji", 3, DisplayPattern::Kanji, "20190901", "2019年10月01日", DisplayPattern::Kanji},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1 m = typed(c.typed, c.nenhyoji == 2 ? kEraYears : kWesternYears);
        // Set after the entry, so the step itself meets this combination. With NENHYOJI 1 it turns
        // Kanji back into Slashed; with 3 it leaves Kanji alone.
        m.NENHYOJI = c.nenhyoji;
        m.HYOJIFMT = c.before_step;
        const auto stepped = step_month(m, F);
        ASSERT_TRUE(stepped.has_value());
        EXPECT_EQ(stepped->label1, c.label1);
        EXPECT_EQ(m.HYOJIFMT, c.after_step);
    }
}

struct EdgeCase {
    const char* name;
    const char* typed;
    // Empty when the very first step is already refused.
    std::vector<Step> allowed;  // steps that still land within the range
    StepDirection refused;
};

// A step that would leave the years 1873 to 9998 is refused and changes nothing.
TEST(StepMonth, EdgesOfTheYearRange) {
    const EdgeCase cases[] = {
        {"same day past the last year", "99981215", {}, F},
        {"same day before the first year", "18730115", {}, B},
        {"month end up to the last day", "99981130", {{F, "9998/12/31"}}, F},
        {"month end before the first day", "18730131", {}, B},
        {"month end back to the first month", "18730228", {{B, "1873/01/31"}}, B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1 m = typed(c.typed);
        for (const auto& s : c.allowed) {
            ASSERT_TRUE(step_month(m, s.direction).has_value()) << s.lands_on;
            EXPECT_EQ(text_of(m.NENGAPPI), s.lands_on);
        }
        // Taken after the allowed steps, so the comparison is with the state just before the
        // refused step, not with the typed date.
        const std::string nengappi = text_of(m.NENGAPPI);
        const int year = m.TAISHONEN;
        const std::string payday = text_of(m.KAKUTEIBI);
        EXPECT_FALSE(step_month(m, c.refused).has_value());
        EXPECT_EQ(text_of(m.NENGAPPI), nengappi);
        EXPECT_EQ(m.TAISHONEN, year);
        EXPECT_EQ(text_of(m.KAKUTEIBI), payday);
    }
}

TEST(StepMonth, NoCurrentDateNoStep) {
    Module1 never_typed = default_module();
    EXPECT_FALSE(step_month(never_typed, F).has_value());
    EXPECT_FALSE(never_typed.NENGAPPI.has_value());

    // A date that was typed and then cleared counts as no date: the step is refused and does not
    // bring the old one back.
    Module1 cleared = typed("20190901");
    clear_typed_date(cleared);
    EXPECT_FALSE(step_month(cleared, B).has_value());
    EXPECT_FALSE(cleared.NENGAPPI.has_value());
}

}  // namespace
}  // namespace parubo
