// The calendar a resolution asks: the window's holiday-table calendar over
// spans of any start and length, and the resolution over another calendar.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "calendar/business_calendar.h"
#include "calendar/window_holidays.h"
#include "calendar/holiday_table_calendar.h"
#include "window/resolution.h"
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

// The calendar steps from day to day in calendar terms rather than
// converting a day count for each day: every record's date and weekday must
// still match the day count, across month ends, leap days (2000 and 2020 have
// one, 1900 has none) and year ends.
// Far from 1980 the equinox formula gives no day of the month (the vernal
// day of 9998 is -42). Such a slot is no day of the calendar and must match
// none: before this was checked, a span over it wrote outside the span.
TEST(HolidayTableCalendar, SlotThatIsNoDayMatchesNone) {
    const Module1 m = table_of(9998);
    ASSERT_FALSE((*m.SHUKUBI)[5]->ok());
    ASSERT_FALSE((*m.SHUKUBI)[6]->ok());
    for (const Date first : {ymd(9998, 3, 1), ymd(9998, 9, 16), ymd(9998, 12, 1)}) {
        for (const DayRecord& day : classify(m, first, 60, kAllClosed)) {
            EXPECT_NE(day.holiday_name, "春分の日") << slashed(day.date);
            EXPECT_NE(day.holiday_name, "秋分の日") << slashed(day.date);
        }
    }
    Module1 typed = default_module();
    const ResultLabels results = testing::resolve(typed, ymd(9998, 9, 30));
    EXPECT_EQ(results.label3, "　9998/09/30");
}

TEST(HolidayTableCalendar, DatesAndWeekdaysFollowTheDayCount) {
    for (const Date first : {ymd(1899, 12, 20), ymd(1999, 12, 20), ymd(2019, 12, 20)}) {
        SCOPED_TRACE(slashed(first));
        const Module1 m = table_of(static_cast<int>(first.year()));
        const auto days = classify(m, first, 400, kAllClosed);
        for (std::size_t i = 0; i < days.size(); ++i) {
            const Date expected = add_days(first, static_cast<int>(i));
            ASSERT_EQ(slashed(days[i].date), slashed(expected)) << "day " << i;
            ASSERT_EQ(days[i].weekday, weekday_name(expected)) << "day " << i;
        }
    }
}

// Records that still hold other days (a substitute holiday, New Year, long
// reasons) come out exactly as fresh ones: the resolution reuses its records
// from call to call.
TEST(HolidayTableCalendar, ReusedRecordsShowNothingOfTheirPast) {
    const Module1 m = table_of(2019);
    for (const Date first : {ymd(2019, 1, 1), ymd(2019, 4, 27), ymd(2019, 11, 2)}) {
        SCOPED_TRACE(slashed(first));
        for (const ClosedDayClasses closed : {kAllClosed, ClosedDayClasses{}}) {
            std::vector<DayRecord> reused = classify(m, ymd(2019, 5, 3), 10, kAllClosed);
            HolidayTableCalendar(m.SHUKUBI, m.SHUKUMEI).classify(first, reused, closed);
            const auto fresh = classify(m, first, reused.size(), closed);
            for (std::size_t i = 0; i < fresh.size(); ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(reused[i].date, fresh[i].date);
                EXPECT_EQ(reused[i].weekday, fresh[i].weekday);
                EXPECT_EQ(reused[i].saturday, fresh[i].saturday);
                EXPECT_EQ(reused[i].sunday, fresh[i].sunday);
                EXPECT_EQ(reused[i].new_year, fresh[i].new_year);
                EXPECT_EQ(reused[i].holiday, fresh[i].holiday);
                EXPECT_EQ(reused[i].holiday_name, fresh[i].holiday_name);
                EXPECT_EQ(reused[i].substitute, fresh[i].substitute);
                EXPECT_EQ(reused[i].substitute_for, fresh[i].substitute_for);
                EXPECT_EQ(reused[i].total, fresh[i].total);
                EXPECT_EQ(reused[i].reason, fresh[i].reason);
            }
        }
    }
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
