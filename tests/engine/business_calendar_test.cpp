// The calendar a resolution asks: the window's holiday-table calendar over
// spans of any start and length, and the resolution over another calendar.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "business_calendar.h"
#include "holiday_calendar.h"
#include "holiday_table_calendar.h"
#include "resolution.h"
#include "test_support.h"

namespace parubo {
namespace {

using testing::default_module;
using testing::slashed;
using testing::ymd;

constexpr ClosedDayClasses kAllClosed{true, true, true, true};

Module1 table_of(int year) {
    Module1 m;
    m.TAISHONEN = year;
    HATABI(m);
    return m;
}

std::vector<DayRecord> classify(const Module1& m, Date first, std::size_t length, ClosedDayClasses closed) {
    std::vector<DayRecord> days(length);
    HolidayTableCalendar(m.SHUKUBI, m.SHUKUMEI).classify(first, days, closed);
    return days;
}

TEST(HolidayTableCalendar, SpanFillsDatesWeightsAndReasons) {
    const Module1 m = table_of(2019);
    const auto days = classify(m, ymd(2019, 11, 2), 4, kAllClosed);
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(slashed(days[0].date), "2019/11/02");
    EXPECT_EQ(days[0].weekday, "土曜日");
    EXPECT_EQ(days[0].total, 1);
    EXPECT_EQ(days[0].reason, "土曜日");
    EXPECT_EQ(days[1].total, 10);
    EXPECT_EQ(days[1].holiday_name, "文化の日");
    EXPECT_EQ(days[1].reason, "日曜日／文化の日");
    EXPECT_EQ(days[2].substitute, 9);
    EXPECT_EQ(days[2].total, 9);
    EXPECT_EQ(days[2].reason, "日曜日＋文化の日の振替休日");
    EXPECT_EQ(days[3].total, 0);
    EXPECT_EQ(days[3].reason, "");
}

// The substitute rule sees only the span: without the Sunday holiday in it,
// the Monday after is a business day. This is why the window's resolution
// looks two weeks back.
TEST(HolidayTableCalendar, SubstituteNeedsTheSundayInTheSpan) {
    const Module1 m = table_of(2019);
    EXPECT_EQ(classify(m, ymd(2019, 11, 4), 1, kAllClosed)[0].total, 0);
    EXPECT_EQ(classify(m, ymd(2019, 11, 3), 2, kAllClosed)[1].total, 9);
}

TEST(HolidayTableCalendar, ClosedClassesAreTakenAsGiven) {
    const Module1 m = table_of(2019);
    ClosedDayClasses holidays_only;
    holidays_only.holidays = true;
    const auto days = classify(m, ymd(2019, 11, 2), 3, holidays_only);
    EXPECT_EQ(days[0].total, 0);  // Saturday open
    EXPECT_EQ(days[1].total, 7);  // the holiday alone
    EXPECT_EQ(days[1].reason, "文化の日");
    EXPECT_EQ(days[2].total, 0);  // no substitute without Sunday closing
}

TEST(HolidayTableCalendar, AbsentTableHasNoHolidays) {
    const Module1 m;  // no HATABI yet
    const auto days = classify(m, ymd(2019, 11, 3), 1, kAllClosed);
    EXPECT_EQ(days[0].total, 3);
    EXPECT_EQ(days[0].reason, "日曜日");
}

TEST(ClosedDayClasses, FollowTheClassBitRule) {
    Module1 m = default_module();
    EXPECT_EQ(closed_day_classes(m), kAllClosed);
    m.DOYOU = 2;  // not Saturday's bit
    m.SHOGATSU = 0;
    EXPECT_EQ(closed_day_classes(m), (ClosedDayClasses{false, true, true, false}));
}

// Another calendar plugs into the same resolution: here every Wednesday is
// closed for a reason of its own.
class WednesdaysClosed final : public BusinessCalendar {
public:
    void classify(Date first, std::span<DayRecord> days, const ClosedDayClasses&) const override {
        std::chrono::sys_days day{first};
        for (DayRecord& r : days) {
            r = DayRecord{};
            r.date = Date{day};
            r.weekday = weekday_name(r.date);
            if (std::chrono::weekday{day} == std::chrono::Wednesday) {
                r.total = 11;
                r.reason = "定休日";
            }
            day += std::chrono::days{1};
        }
    }
};

TEST(Resolution, AnyCalendarPlugsIn) {
    Module1 m = default_module();
    m.NENGAPPI = ymd(2019, 11, 6);  // a Wednesday
    m.HYOJIFMT = DisplayPattern::Slashed;
    const ResultLabels labels = KEISAN(m, WednesdaysClosed{});
    EXPECT_EQ(slashed(*m.KAKUTEIBI), "2019/11/07");
    EXPECT_EQ(m.ZURENISSU, 1);
    EXPECT_EQ(labels.reasons[0], "2019/11/06は 定休日");
    EXPECT_EQ(labels.reasons[1], "");
    EXPECT_EQ(labels.label4, "木曜日");
}

TEST(Resolution, FirstBusinessDayEitherWay) {
    std::array<DayRecord, 5> days{};
    days[0].total = 0;
    days[1].total = 1;
    days[2].total = 3;
    days[3].total = 0;
    days[4].total = 5;
    EXPECT_EQ(first_business_day(days, 1, SearchDirection::Later), 3u);
    EXPECT_EQ(first_business_day(days, 2, SearchDirection::Earlier), 0u);
    EXPECT_EQ(first_business_day(days, 4, SearchDirection::Later), std::nullopt);
    days[0].total = 1;
    EXPECT_EQ(first_business_day(days, 2, SearchDirection::Earlier), std::nullopt);
}

}  // namespace
}  // namespace parubo
