// The window's calendar over spans of any start and length, the reasons it
// gives, and the one resolution over another calendar.
#include <gtest/gtest.h>

#include <vector>

#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "calendar/window_calendar.h"
#include "test_support.h"
#include "window/resolution.h"

namespace parubo {
namespace {

using testing::default_module;
using testing::slashed;
using testing::ymd;

constexpr ClosedDayClasses kAllClosed = kAllClassesClosed;

std::vector<DayStatus> classify(int table_year, Date first, std::size_t length, ClosedDayClasses closed) {
    std::vector<DayStatus> days(length);
    WindowCalendar(window_holidays(table_year), closed).classify(first, days);
    return days;
}

TEST(WindowCalendar, SpanGivesKindsNamesAndReasons) {
    const auto days = classify(2019, ymd(2019, 11, 2), 4, kAllClosed);
    ASSERT_EQ(days.size(), 4u);
    EXPECT_EQ(slashed(days[0].date), "2019/11/02");
    EXPECT_EQ(days[0].kind, DayKind::saturday);
    EXPECT_EQ(reason_text(days[0]), "土曜日");
    EXPECT_EQ(days[1].kind, DayKind::holiday);
    EXPECT_TRUE(days[1].sunday);
    EXPECT_EQ(days[1].name, "文化の日");
    EXPECT_EQ(reason_text(days[1]), "日曜日／文化の日");
    EXPECT_EQ(days[2].kind, DayKind::substitute);
    EXPECT_EQ(days[2].replaces, "文化の日");
    EXPECT_EQ(reason_text(days[2]), "日曜日＋文化の日の振替休日");
    EXPECT_FALSE(days[3].is_closed());
    EXPECT_EQ(reason_text(days[3]), "");
}

// A Sunday holiday before the span still gives its substitute within it: the
// calendar looks two weeks back by itself.
TEST(WindowCalendar, SubstituteSeesTheSundayBeforeTheSpan) {
    EXPECT_EQ(classify(2019, ymd(2019, 11, 4), 1, kAllClosed)[0].kind, DayKind::substitute);
    EXPECT_EQ(classify(2019, ymd(2019, 11, 3), 2, kAllClosed)[1].kind, DayKind::substitute);
    EXPECT_EQ(day_status(WindowCalendar(window_holidays(2019), kAllClosed), ymd(2019, 11, 4)).kind,
              DayKind::substitute);
}

TEST(WindowCalendar, ClosedClassesAreTakenAsGiven) {
    ClosedDayClasses holidays_only;
    holidays_only.holidays = true;
    const auto days = classify(2019, ymd(2019, 11, 2), 3, holidays_only);
    EXPECT_FALSE(days[0].is_closed());  // Saturday open
    EXPECT_EQ(days[1].kind, DayKind::holiday);
    EXPECT_FALSE(days[1].sunday);
    EXPECT_EQ(reason_text(days[1]), "文化の日");
    EXPECT_FALSE(days[2].is_closed());  // no substitute without Sunday closing
}

// 1 to 3 January are New-Year days first, whatever else they are; a
// Saturday holiday names the Saturday first.
TEST(WindowCalendar, NewYearAndSaturdayHolidayReasons) {
    const auto january = classify(2022, ymd(2022, 1, 1), 3, kAllClosed);  // Saturday 元旦, Sunday, Monday
    for (const DayStatus& d : january) EXPECT_EQ(reason_text(d), "正月休日") << slashed(d.date);
    const auto culture = classify(2014, ymd(2014, 11, 23), 1, kAllClosed);  // Sunday
    EXPECT_EQ(reason_text(culture[0]), "日曜日／勤労感謝の日");
    const auto saturday = classify(2019, ymd(2019, 11, 23), 1, kAllClosed);
    EXPECT_EQ(reason_text(saturday[0]), "土曜日／勤労感謝の日");
}

TEST(WindowCalendar, EmptyTableHasNoHolidays) {
    std::vector<DayStatus> days(1);
    WindowCalendar(WindowHolidayTable{}, kAllClosed).classify(ymd(2019, 11, 3), days);
    EXPECT_EQ(days[0].kind, DayKind::sunday);
    EXPECT_EQ(reason_text(days[0]), "日曜日");
}

// Far from 1980 the equinox formula gives no day of the month (the vernal
// day of 9998 is -42). Such a slot holds no day and matches none.
TEST(WindowCalendar, SlotThatIsNoDayMatchesNone) {
    const WindowHolidayTable table = window_holidays(9998);
    EXPECT_FALSE(table[5].has_value());
    EXPECT_FALSE(table[6].has_value());
    for (const Date first : {ymd(9998, 3, 1), ymd(9998, 9, 16), ymd(9998, 12, 1)}) {
        for (const DayStatus& day : classify(9998, first, 60, kAllClosed)) {
            EXPECT_NE(day.name, "春分の日") << slashed(day.date);
            EXPECT_NE(day.name, "秋分の日") << slashed(day.date);
        }
    }
    Module1 typed = default_module();
    const ResultLabels results = testing::resolve(typed, ymd(9998, 9, 30));
    EXPECT_EQ(results.label3, "　9998/09/30");
}

// The calendar steps from day to day in calendar terms and works through a
// long span in pieces: every day's date must still match the day count,
// across month ends, leap days and year ends, and a span must give what its
// days give one at a time.
TEST(WindowCalendar, DatesFollowTheDayCountAndSpansMatchSingleDays) {
    for (const Date first : {ymd(1899, 12, 20), ymd(1999, 12, 20), ymd(2019, 12, 20)}) {
        SCOPED_TRACE(slashed(first));
        const int y = static_cast<int>(first.year());
        const auto days = classify(y, first, 400, kAllClosed);
        const WindowCalendar calendar(window_holidays(y), kAllClosed);
        for (std::size_t i = 0; i < days.size(); ++i) {
            const Date expected = add_days(first, static_cast<int>(i));
            ASSERT_EQ(slashed(days[i].date), slashed(expected)) << "day " << i;
            ASSERT_EQ(days[i], day_status(calendar, expected)) << "day " << i;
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
// closed, under a name of its own.
class WednesdaysClosed final : public Calendar {
public:
    void classify(Date first, std::span<DayStatus> days) const override {
        std::chrono::sys_days day{first};
        for (DayStatus& s : days) {
            s = DayStatus{};
            s.date = Date{day};
            if (std::chrono::weekday{day} == std::chrono::Wednesday) {
                s.kind = DayKind::closed;
                s.name = "定休日";
            }
            day += std::chrono::days{1};
        }
    }
};

TEST(Resolution, AnyCalendarPlugsInEitherWay) {
    const DateStyle style{DisplayPattern::Slashed, false};
    const Resolution next = resolve(ymd(2019, 11, 6), WednesdaysClosed{}, Roll::next);  // a Wednesday
    ASSERT_TRUE(next.payday);
    EXPECT_EQ(slashed(*next.payday), "2019/11/07");
    ASSERT_EQ(next.skipped.size(), 1u);
    EXPECT_EQ(reason_line(style, next.skipped[0]), "2019/11/06は 定休日");
    EXPECT_EQ(payday_label(style, *next.payday), "　2019/11/07");

    const Resolution previous = resolve(ymd(2019, 11, 6), WednesdaysClosed{}, Roll::previous);
    ASSERT_TRUE(previous.payday);
    EXPECT_EQ(slashed(*previous.payday), "2019/11/05");
    EXPECT_EQ(previous.skipped.size(), 1u);
}

// A calendar that closes every day gives no payday, and a walk back stops at
// the first day of the date range.
class NeverOpen final : public Calendar {
public:
    void classify(Date first, std::span<DayStatus> days) const override {
        for (std::size_t i = 0; i < days.size(); ++i) {
            days[i] = DayStatus{add_days(first, static_cast<int>(i)), DayKind::closed, "休業", {}, false, false};
        }
    }
};

TEST(Resolution, NoBusinessDayWithinReach) {
    const Resolution next = resolve(ymd(2019, 11, 6), NeverOpen{}, Roll::next);
    EXPECT_FALSE(next.payday);
    // Walked to the range's end, not to a fixed count; a run that long is not listed.
    EXPECT_TRUE(next.skipped.empty());
    const Resolution back = resolve(ymd(1873, 1, 3), WednesdaysClosed{}, Roll::previous);
    ASSERT_TRUE(back.payday);  // 1873-01-02 is a Thursday
    const Resolution edge = resolve(ymd(1873, 1, 1), WednesdaysClosed{}, Roll::previous);  // a Wednesday
    EXPECT_FALSE(edge.payday);
    EXPECT_EQ(edge.skipped.size(), 1u);
}

}  // namespace
}  // namespace parubo
