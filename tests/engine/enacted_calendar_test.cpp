#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/business_day_walk.h"
#include "calendar/enacted_calendar.h"
#include "calendar/window_holidays.h"
#include "calendar/holiday_table_calendar.h"

namespace {

using namespace parubo;

Date ymd(int y, unsigned m, unsigned d) {
    return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

// "yyyy/mm/dd", built here rather than by the engine.
std::string slashed(Date d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d/%02u/%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return buf;
}

// "date reason" per skipped day, then "pay date" ("none" when not found).
std::vector<std::string> walk(const BusinessCalendar& calendar, Date due, SearchDirection direction,
                              const ClosedDayClasses& closed = kBankClosedDays) {
    BusinessDayWalk walker;
    const WalkedPayday walked = walker.walk(calendar, due, direction, closed);
    std::vector<std::string> lines;
    for (const SkippedDay& s : walked.skipped) lines.push_back(slashed(s.date) + " " + s.reason);
    lines.push_back(walked.payday ? "pay " + slashed(*walked.payday) : "none");
    return lines;
}

const EnactedCalendar kLaw(false);
const EnactedCalendar kBank(true);

std::string reason_of(const EnactedCalendar& calendar, Date day, const ClosedDayClasses& closed) {
    std::array<DayRecord, 1> record{};
    calendar.classify(day, record, closed);
    return record[0].total == 0 ? "(business day)" : record[0].reason;
}

TEST(EnactedCalendar, ReasonsAsTheWindowWritesThem) {
    constexpr ClosedDayClasses all = kBankClosedDays;
    struct Case {
        const char* name;
        const EnactedCalendar& calendar;
        Date day;
        ClosedDayClasses closed;
        const char* reason;
    };
    const Case cases[] = {
        {"weekday", kLaw, ymd(2019, 9, 10), all, "(business day)"},
        {"Saturday", kLaw, ymd(2019, 9, 7), all, "土曜日"},
        {"Sunday", kLaw, ymd(2019, 9, 8), all, "日曜日"},
        {"holiday, the law's name", kLaw, ymd(2019, 2, 11), all, "建国記念の日"},
        {"Saturday holiday", kLaw, ymd(2019, 5, 4), all, "土曜日／みどりの日"},
        {"Saturday holiday, Saturdays open", kLaw, ymd(2019, 5, 4), {false, true, true, true}, "みどりの日"},
        {"Sunday holiday", kLaw, ymd(2019, 11, 3), all, "日曜日／文化の日"},
        {"substitute", kLaw, ymd(2019, 11, 4), all, "日曜日＋文化の日の振替休日"},
        {"substitute after two holidays", kLaw, ymd(2015, 5, 6), all, "日曜日＋憲法記念日の振替休日"},
        {"substitute with Sundays open",
         kLaw,
         ymd(2019, 11, 4),
         {true, false, true, true},
         "日曜日＋文化の日の振替休日"},
        {"citizens' holiday", kLaw, ymd(2026, 9, 22), all, "国民の休日"},
        {"one-off day", kLaw, ymd(2019, 10, 22), all, "即位礼正殿の儀"},
        {"moved day of 2021", kLaw, ymd(2021, 7, 23), all, "スポーツの日"},
        {"23 December 1989-2018", kLaw, ymd(2010, 12, 23), all, "天皇誕生日"},
        {"no 天皇誕生日 in 2019", kLaw, ymd(2019, 12, 23), all, "(business day)"},
        {"holidays open", kLaw, ymd(2026, 9, 22), {true, true, false, true}, "(business day)"},
        {"1 January is 正月休日", kLaw, ymd(2019, 1, 1), all, "正月休日"},
        {"1 January, New Year open", kLaw, ymd(2019, 1, 1), {true, true, true, false}, "元日"},
        {"4 January", kLaw, ymd(2019, 1, 4), all, "(business day)"},
        {"31 December, no year-end class", kLaw, ymd(2019, 12, 31), all, "(business day)"},
        {"31 December, year-end class", kBank, ymd(2019, 12, 31), all, "年末休業日"},
        {"31 December on a Saturday", kBank, ymd(2022, 12, 31), all, "年末休業日"},
        {"30 December", kBank, ymd(2019, 12, 30), all, "(business day)"},
        {"before the law", kLaw, ymd(1948, 5, 3), all, "(business day)"},
        {"after the published list: equinox by formula", kLaw, ymd(2099, 9, 23), all, "秋分の日"},
    };
    for (const auto& c : cases) EXPECT_EQ(reason_of(c.calendar, c.day, c.closed), c.reason) << c.name;
}

// The same span gives the same records whatever the calendar was asked
// before: the years it keeps must not leak into another year's answer.
TEST(EnactedCalendar, SameAnswerWhateverWasAskedBefore) {
    const EnactedCalendar calendar(true);
    std::array<DayRecord, 40> first{}, again{};
    calendar.classify(ymd(2019, 12, 10), first, kBankClosedDays);
    for (int y : {1950, 2019, 2020, 2150, 2300}) {
        std::array<DayRecord, 40> other{};
        calendar.classify(ymd(y, 4, 20), other, kBankClosedDays);
    }
    calendar.classify(ymd(2019, 12, 10), again, kBankClosedDays);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].date, again[i].date);
        EXPECT_EQ(first[i].total, again[i].total) << slashed(first[i].date);
        EXPECT_EQ(first[i].reason, again[i].reason) << slashed(first[i].date);
    }
}

// The window pays this due date on 2026/09/22; the law knows that day as a
// citizens' holiday.
TEST(BusinessDayWalk, CitizensHolidayMovesThePaymentToThursday) {
    EXPECT_EQ(walk(kLaw, ymd(2026, 9, 19), SearchDirection::Later),
              (std::vector<std::string>{"2026/09/19 土曜日", "2026/09/20 日曜日", "2026/09/21 敬老の日",
                                        "2026/09/22 国民の休日", "2026/09/23 秋分の日", "pay 2026/09/24"}));
}

// More closed days than the window shows: every one is listed, forward and
// backward.
TEST(BusinessDayWalk, TenClosedDaysOf2019) {
    const std::vector<std::string> forward = {"2019/04/27 土曜日",
                                              "2019/04/28 日曜日",
                                              "2019/04/29 昭和の日",
                                              "2019/04/30 国民の休日",
                                              "2019/05/01 天皇の即位の日",
                                              "2019/05/02 国民の休日",
                                              "2019/05/03 憲法記念日",
                                              "2019/05/04 土曜日／みどりの日",
                                              "2019/05/05 日曜日／こどもの日",
                                              "2019/05/06 日曜日＋こどもの日の振替休日"};
    auto expected = forward;
    expected.push_back("pay 2019/05/07");
    EXPECT_EQ(walk(kBank, ymd(2019, 4, 27), SearchDirection::Later), expected);

    expected.assign(forward.rbegin(), forward.rend());
    expected.push_back("pay 2019/04/26");
    EXPECT_EQ(walk(kBank, ymd(2019, 5, 6), SearchDirection::Earlier), expected);
}

// A calendar that closes every day: the walk gives up after its limit with no
// payday. With Mondays open it finds one, whichever stretch it lies in.
TEST(BusinessDayWalk, GivesUpOnlyAfterItsLimit) {
    class ClosedAllWeek final : public BusinessCalendar {
    public:
        explicit ClosedAllWeek(bool monday_open) : monday_open_(monday_open) {}
        void classify(Date first, std::span<DayRecord> days, const ClosedDayClasses&) const override {
            std::chrono::sys_days day{first};
            for (DayRecord& r : days) {
                r.date = Date{day};
                const bool open = monday_open_ && std::chrono::weekday{day} == std::chrono::Monday;
                r.total = open ? 0 : kHolidayWeight;
                r.reason = open ? "" : "closed";
                day += std::chrono::days{1};
            }
        }

    private:
        bool monday_open_;
    };
    BusinessDayWalk walker;
    const WalkedPayday never = walker.walk(ClosedAllWeek(false), ymd(2019, 9, 10), SearchDirection::Later, {});
    EXPECT_FALSE(never.payday);
    EXPECT_GE(never.skipped.size(), static_cast<std::size_t>(BusinessDayWalk::kMaxExaminedDays));
    // Tuesday back to Monday, and Tuesday on to the next Monday.
    EXPECT_EQ(walker.walk(ClosedAllWeek(true), ymd(2019, 9, 10), SearchDirection::Earlier, {}).payday, ymd(2019, 9, 9));
    const WalkedPayday next = walker.walk(ClosedAllWeek(true), ymd(2019, 9, 10), SearchDirection::Later, {});
    EXPECT_EQ(next.payday, ymd(2019, 9, 16));
    EXPECT_EQ(next.skipped.size(), 6u);
}

TEST(BusinessDayWalk, PreviousAcrossNewYearNewestFirst) {
    EXPECT_EQ(walk(kBank, ymd(2020, 1, 3), SearchDirection::Earlier),
              (std::vector<std::string>{"2020/01/03 正月休日", "2020/01/02 正月休日", "2020/01/01 正月休日",
                                        "2019/12/31 年末休業日", "pay 2019/12/30"}));
    // Without the year-end class 31 December is a business day.
    EXPECT_EQ(walk(kLaw, ymd(2020, 1, 3), SearchDirection::Earlier).back(), "pay 2019/12/31");
}

TEST(BusinessDayWalk, YearEndOnAndOff) {
    EXPECT_EQ(
        walk(kBank, ymd(2019, 12, 31), SearchDirection::Later),
        (std::vector<std::string>{"2019/12/31 年末休業日", "2020/01/01 正月休日", "2020/01/02 正月休日",
                                  "2020/01/03 正月休日", "2020/01/04 土曜日", "2020/01/05 日曜日", "pay 2020/01/06"}));
    EXPECT_EQ(walk(kLaw, ymd(2019, 12, 31), SearchDirection::Later), (std::vector<std::string>{"pay 2019/12/31"}));
}

// The window's calendar walked backwards: its substitute rule still sees the
// Sunday holiday before the due date.
TEST(BusinessDayWalk, WindowCalendarBackwards) {
    Module1 m;
    m.TAISHONEN = 2019;
    HATABI(m);
    const HolidayTableCalendar window(m.SHUKUBI, m.SHUKUMEI);
    EXPECT_EQ(walk(window, ymd(2019, 11, 4), SearchDirection::Earlier),
              (std::vector<std::string>{"2019/11/04 日曜日＋文化の日の振替休日", "2019/11/03 日曜日／文化の日",
                                        "2019/11/02 土曜日", "pay 2019/11/01"}));
    // The window's rules know no citizens' holiday.
    EXPECT_EQ(walk(window, ymd(2019, 5, 1), SearchDirection::Earlier).back(), "pay 2019/05/01");
}

TEST(BusinessDayWalk, BusinessDayIsItsOwnPaydayEitherWay) {
    for (auto direction : {SearchDirection::Later, SearchDirection::Earlier}) {
        EXPECT_EQ(walk(kBank, ymd(2019, 9, 10), direction), (std::vector<std::string>{"pay 2019/09/10"}));
    }
}

}  // namespace
