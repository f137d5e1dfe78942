// Ending the current date: the engine half of Reset, and the Delete key or
// the click on the date label (clear_typed_date). What each clears and keeps.
#include <gtest/gtest.h>

#include "window/date_entry.h"
#include "window/month_stepping.h"
#include "window/reset.h"
#include "test_support.h"

namespace parubo {
namespace {

using testing::default_module;
using testing::text_of;

// After 2017/12/30 (five skipped days) typed with era display and month-end
// mode on, and the settings dialog confirmed.
Module1 busy_module() {
    Module1 m = default_module(kEraYears);
    EXPECT_EQ(press_enter(m, "20170131").kind, EnterOutcome::Kind::Accepted);
    EXPECT_EQ(press_enter(m, "20171230").kind, EnterOutcome::Kind::Accepted);
    m.MODORI = Modori::SettingsConfirmed;
    return m;
}

TEST(ResetEngine, ClearsTheDateAndTablesKeepsSettingsAndResults) {
    Module1 m = busy_module();
    reset_engine(m);

    EXPECT_EQ(m.NYURYOKUCHI, 0);
    EXPECT_FALSE(m.NENGAPPI.has_value());
    EXPECT_EQ(m.MODORI, Modori::Nothing);
    EXPECT_EQ(m.GETSUMATSU, 0);
    EXPECT_FALSE(m.SHUKUBI.has_value());
    EXPECT_FALSE(m.KEISANHYO.has_value());

    EXPECT_EQ(m.DOYOU, 1);
    EXPECT_EQ(m.NICHIYOU, 2);
    EXPECT_EQ(m.SHUKUJITSU, 4);
    EXPECT_EQ(m.SHOGATSU, 8);
    EXPECT_EQ(m.NENHYOJI, 2);
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Era);
    EXPECT_EQ(m.TAISHONEN, 2017);
    EXPECT_EQ(m.TAISHOTSUKI, 12);
    EXPECT_EQ(m.TAISHOBI, 30);
    EXPECT_EQ(text_of(m.KAKUTEIBI), "2018/01/04");
    EXPECT_EQ(m.KAKUTEIYOUBI, "木曜日");
    EXPECT_EQ(m.ZURENISSU, 5);
}

TEST(ResetEngine, AfterResetNoStepAndEnterStartsAfresh) {
    Module1 m = busy_module();
    reset_engine(m);
    EXPECT_FALSE(step_month(m, StepDirection::Forward).has_value());
    EXPECT_EQ(press_enter(m, "").kind, EnterOutcome::Kind::PleaseType);

    // Month-end mode is off again: a date that is no month end steps by the same day.
    ASSERT_EQ(press_enter(m, "20190315").kind, EnterOutcome::Kind::Accepted);
    ASSERT_TRUE(step_month(m, StepDirection::Forward).has_value());
    EXPECT_EQ(text_of(m.NENGAPPI), "2019/04/15");
}

TEST(ResetEngine, RightAfterStartChangesNothingVisible) {
    Module1 m;
    reset_engine(m);
    EXPECT_FALSE(m.NENGAPPI.has_value());
    EXPECT_FALSE(m.SHUKUBI.has_value());
    EXPECT_FALSE(m.KEISANHYO.has_value());
    EXPECT_FALSE(m.DOYOU.has_value());
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::None);
}

TEST(ClearTypedDate, ClearsTheDateKeepsMonthEndModeAndResults) {
    Module1 m = busy_module();
    clear_typed_date(m);

    EXPECT_EQ(m.NYURYOKUCHI, 0);
    EXPECT_FALSE(m.NENGAPPI.has_value());
    EXPECT_EQ(m.TAISHONEN, 0);
    EXPECT_EQ(m.TAISHOTSUKI, 0);
    EXPECT_EQ(m.TAISHOBI, 0);

    EXPECT_EQ(m.GETSUMATSU, 1);
    EXPECT_EQ(m.MODORI, Modori::SettingsConfirmed);
    EXPECT_EQ(text_of(m.KAKUTEIBI), "2018/01/04");
    EXPECT_EQ(m.ZURENISSU, 5);
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Era);

    // No current date: no step, and an empty Enter asks for a date.
    EXPECT_FALSE(step_month(m, StepDirection::Back).has_value());
    EXPECT_EQ(press_enter(m, "").kind, EnterOutcome::Kind::PleaseType);
}

}  // namespace
}  // namespace parubo
