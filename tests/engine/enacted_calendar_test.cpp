/*
 * Checks the calendar of holidays as enacted, first day by day and then through the search for a
 * pay date. reason_of classifies one day and gives its reason, while walk hands a due date to
 * resolve and turns the skipped days and the pay date into lines, so that a test compares the
 * whole path in one list. Both work on calendars from calendar_of, where Kind decides whether 31
 * December is closed as a year-end day. The window's own calendar goes through the same walk once,
 * since resolve takes either kind.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "calendar/enacted_calendar.h"
#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "calendar/window_calendar.h"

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
std::vector<std::string> walk(const Calendar& calendar, Date due, Roll roll) {
    const Resolution walked = resolve(due, calendar, roll);
    std::vector<std::string> lines;
    // The skipped days stay in the order resolve passed them, due date first, so comparing the
    // lists also checks the direction of the walk.
    for (const DayStatus& s : walked.skipped) lines.push_back(slashed(s.date) + " " + reason_text(s));
    lines.push_back(walked.payday ? "pay " + slashed(*walked.payday) : "none");
    return lines;
}

// Law and bank: the calendar with or without the year-end class.
enum class Kind { law, bank };
constexpr Kind kLaw = Kind::law;
constexpr Kind kBank = Kind::bank;

// The second constructor argument switches the year-end class on. Unless a test opens a class
// through closed, Saturdays, Sundays, holidays and the New Year days are all closed.
EnactedCalendar calendar_of(Kind kind, const ClosedDayClasses& closed = kAllClassesClosed) {
    return EnactedCalendar(closed, kind == Kind::bank);
}

std::string reason_of(Kind kind, Date day, const ClosedDayClasses& closed) {
    // The calendar is a temporary that is gone after this statement, so the status has to stand on
    // its own when its reason is read.
    const DayStatus status = day_status(calendar_of(kind, closed), day);
    return status.is_closed() ? reason_text(status) : "(business day)";
}

TEST(EnactedCalendar, ReasonsAsTheWindowWritesThem) {
    constexpr ClosedDayClasses all = kAllClassesClosed;
    struct Case {
        const char* name;
        Kind calendar;
        Date day;
        ClosedDayClasses closed;
        const char* reason;
    };
    // The four flags close Saturdays, Sundays, holidays and New Year, in that order. A weekend
    // holiday joins both reasons with ／, but 1 January and 31 December show their own class alone,
    // even on a Saturday as in 2022. A substitute belongs to the holidays, so it stays closed with
    // Sundays open, and it is named after the Sunday holiday: 2015/5/6 makes up for Sunday 3 May,
    // as 4 and 5 May are holidays themselves.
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

// Each day of a span is what it is alone: the calendar keeps nothing from
// one call to the next, and a span across two years builds both.
TEST(EnactedCalendar, SpanMatchesSingleDays) {
    const EnactedCalendar calendar = bank_calendar();
    std::vector<DayStatus> span(40);
    // The vector's size tells classify how many days to fill: 22 from 10 to 31 December and 18
    // more up to 2020/01/18.
    calendar.classify(ymd(2019, 12, 10), span);
    for (const DayStatus& s : span) EXPECT_EQ(s, day_status(calendar, s.date)) << slashed(s.date);
}

// The window pays this due date on 2026/09/22; the law knows that day as a
// citizens' holiday.
TEST(EnactedResolution, CitizensHolidayMovesThePaymentToThursday) {
    // 22 September is closed only because holidays stand on both sides of it, the 21st and the
    // 23rd. Without that rule the walk would stop there, two days early.
    EXPECT_EQ(walk(calendar_of(kLaw), ymd(2026, 9, 19), Roll::next),
              (std::vector<std::string>{"2026/09/19 土曜日", "2026/09/20 日曜日", "2026/09/21 敬老の日",
                                        "2026/09/22 国民の休日", "2026/09/23 秋分の日", "pay 2026/09/24"}));
}

// More closed days than the window shows: every one is listed, forward and
// backward.
TEST(EnactedResolution, TenClosedDaysOf2019) {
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
    EXPECT_EQ(walk(calendar_of(kBank), ymd(2019, 4, 27), Roll::next), expected);

    // assign replaces the old contents, the forward pay line included. Starting from the last
    // closed day, the same ten days must come back in reverse.
    expected.assign(forward.rbegin(), forward.rend());
    expected.push_back("pay 2019/04/26");
    EXPECT_EQ(walk(calendar_of(kBank), ymd(2019, 5, 6), Roll::previous), expected);
}

TEST(EnactedResolution, PreviousAcrossNewYearNewestFirst) {
    // The walk crosses into the year before, so the days of both 2020 and 2019 have to be
    // classified.
    EXPECT_EQ(walk(calendar_of(kBank), ymd(2020, 1, 3), Roll::previous),
              (std::vector<std::string>{"2020/01/03 正月休日", "2020/01/02 正月休日", "2020/01/01 正月休日",
                                        "2019/12/31 年末休業日", "pay 2019/12/30"}));
    // Without the year-end class 31 December is a business day.
    EXPECT_EQ(walk(calendar_of(kLaw), ymd(2020, 1, 3), Roll::previous).back(), "pay 2019/12/31");
}

TEST(EnactedResolution, YearEndOnAndOff) {
    // The weekend of 4 and 5 January follows directly on the New Year days and puts the payment
    // off to Monday the 6th.
    EXPECT_EQ(
        walk(calendar_of(kBank), ymd(2019, 12, 31), Roll::next),
        (std::vector<std::string>{"2019/12/31 年末休業日", "2020/01/01 正月休日", "2020/01/02 正月休日",
                                  "2020/01/03 正月休日", "2020/01/04 土曜日", "2020/01/05 日曜日", "pay 2020/01/06"}));
    EXPECT_EQ(walk(calendar_of(kLaw), ymd(2019, 12, 31), Roll::next), (std::vector<std::string>{"pay 2019/12/31"}));
}

// The window's calendar walked backwards: its substitute rule still sees the
// Sunday holiday before the due date.
TEST(EnactedResolution, WindowCalendarBackwards) {
    const WindowCalendar window(window_holidays(2019), kAllClassesClosed);
    EXPECT_EQ(walk(window, ymd(2019, 11, 4), Roll::previous),
              (std::vector<std::string>{"2019/11/04 日曜日＋文化の日の振替休日", "2019/11/03 日曜日／文化の日",
                                        "2019/11/02 土曜日", "pay 2019/11/01"}));
    // The window's rules know no citizens' holiday.
    EXPECT_EQ(walk(window, ymd(2019, 5, 1), Roll::previous).back(), "pay 2019/05/01");
}

TEST(EnactedResolution, BusinessDayIsItsOwnPaydayEitherWay) {
    for (auto direction : {Roll::next, Roll::previous}) {
        // A list with the pay line alone also proves that no day was skipped.
        EXPECT_EQ(walk(calendar_of(kBank), ymd(2019, 9, 10), direction), (std::vector<std::string>{"pay 2019/09/10"}));
    }
}

}  // namespace
