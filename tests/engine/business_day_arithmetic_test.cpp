// The business-day arithmetic at its edges, over small calendars whose
// answers can be read off by hand: only weekends closed (a weekday count is
// plain arithmetic), a calendar open on the first and last weekday of each
// month only, and one never open. The bank calendar over 1955-2049 is
// checked against an independent implementation by parubo-cli's tests.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "calendar/business_day_arithmetic.h"
#include "calendar/business_day_tally.h"
#include "calendar/enacted_calendar.h"
#include "test_support.h"

namespace {

using namespace parubo;
using parubo::testing::ymd;

// Saturdays and Sundays closed, nothing else.
class WeekendsOnly final : public Calendar {
public:
    void classify(Date first, std::span<DayStatus> days) const override {
        for (std::size_t i = 0; i < days.size(); ++i) {
            const Date d = add_days(first, static_cast<int>(i));
            const auto w = std::chrono::weekday{std::chrono::sys_days{d}};
            DayKind kind = DayKind::business;
            if (w == std::chrono::Saturday) kind = DayKind::saturday;
            if (w == std::chrono::Sunday) kind = DayKind::sunday;
            days[i] = DayStatus{d, kind, {}, {}, false, false};
        }
    }
};

class NeverOpen final : public Calendar {
public:
    void classify(Date first, std::span<DayStatus> days) const override {
        for (std::size_t i = 0; i < days.size(); ++i) {
            days[i] = DayStatus{add_days(first, static_cast<int>(i)), DayKind::closed, "休業", {}, false, false};
        }
    }
};

// Weekdays between two dates, counted the slow way from the weekday alone.
int weekdays_between(Date a, Date b) {
    const int step = a <= b ? 1 : -1;
    int n = 0;
    for (Date d = a;; d = add_days(d, step)) {
        const unsigned w = std::chrono::weekday{std::chrono::sys_days{d}}.c_encoding();
        if (w != 0 && w != 6) n += step;
        if (d == b) break;
    }
    return n;
}

// Over every pair of days in an eight-week window, N business days on and
// the count between agree with the slow count, both ways: the count from a
// business day to the day N business days on is N + 1 (both ends).
TEST(BusinessDayArithmetic, WorkdayAndCountAgreeWithWeekdayCounting) {
    const WeekendsOnly calendar;
    const Date start = ymd(2024, 2, 19);
    for (int a = 0; a < 56; ++a) {
        const Date from = add_days(start, a);
        for (int b = 0; b < 56; ++b) {
            const Date to = add_days(start, b);
            const BusinessDayCount count = count_business_days(from, to, calendar);
            EXPECT_EQ(count.business_days, weekdays_between(from, to)) << a << " " << b;
            EXPECT_EQ(count.closed.size(), static_cast<std::size_t>(std::abs(a - b) + 1 -
                                                                     std::abs(count.business_days)));
        }
        for (int n : {-12, -5, -1, 1, 5, 12}) {
            const Resolution r = business_days_on(from, n, calendar, Roll::next);
            ASSERT_TRUE(r.payday);
            const int counted = std::abs(weekdays_between(add_days(from, n > 0 ? 1 : -1), *r.payday));
            EXPECT_EQ(counted, std::abs(n)) << a << " " << n;
            EXPECT_EQ(*r.payday > from, n > 0);
            const bool payday_open = count_business_days(*r.payday, *r.payday, calendar).business_days == 1;
            EXPECT_TRUE(payday_open);
        }
    }
}

struct RollCase {
    Date due;
    Roll roll;
    Date payday;
    std::size_t skipped;
};

// 2024-03-30 and 31 are a weekend at a month end, 2024-06-01 and 02 one at
// a month start; 2024-08-31 a Saturday whose following Monday is in
// September.
// The count that keeps no list of closed days gives the count and the
// closed days by kind of the one that lists them, both ways, over a
// stretch of the bank calendar with holidays of every kind.
TEST(BusinessDayArithmetic, TallyAgreesWithTheListingCount) {
    const EnactedCalendar bank = bank_calendar();
    BusinessDayCount listed, tallied;
    for (const auto& [from, to] : {std::pair{ymd(1990, 1, 1), ymd(2030, 12, 31)}, std::pair{ymd(2030, 12, 31), ymd(1990, 1, 1)},
                                   std::pair{ymd(2019, 5, 1), ymd(2019, 5, 1)}, std::pair{ymd(2026, 1, 3), ymd(2026, 1, 2)}}) {
        count_business_days(from, to, bank, listed);
        tally_business_days(from, to, bank, tallied);
        EXPECT_EQ(tallied.business_days, listed.business_days);
        EXPECT_EQ(tallied.closed_by_kind, listed.closed_by_kind);
        EXPECT_TRUE(tallied.closed.empty());
        int closed = 0;
        for (const int n : listed.closed_by_kind) closed += n;
        EXPECT_EQ(static_cast<std::size_t>(closed), listed.closed.size());
    }
}

// The tally that adds up whole months gives the day-by-day count, for
// pairs within a month, across month and year ends and over decades.
TEST(BusinessDayArithmetic, MonthTotalsGiveTheDayByDayCount) {
    const EnactedCalendar bank = bank_calendar();
    BusinessDayTally tally(bank);
    BusinessDayCount walked, summed;
    std::mt19937 random(21);
    for (int i = 0; i < 2000; ++i) {
        const Date from = add_days(ymd(1990, 1, 1), static_cast<int>(random() % 20000));
        const int span = static_cast<int>(random() % 4 == 0 ? random() % 8000 : random() % 70);
        const Date to = add_days(from, random() % 2 ? span : -span);
        tally_business_days(from, to, bank, walked);
        tally.count(from, to, summed);
        ASSERT_EQ(summed.business_days, walked.business_days) << canonical_text(from) << " " << canonical_text(to);
        ASSERT_EQ(summed.closed_by_kind, walked.closed_by_kind) << canonical_text(from) << " " << canonical_text(to);
    }
}

TEST(BusinessDayArithmetic, ModifiedRollsStayInTheMonth) {
    const WeekendsOnly calendar;
    const RollCase cases[] = {
        {ymd(2024, 3, 30), Roll::modified_following, ymd(2024, 3, 29), 1},
        {ymd(2024, 3, 31), Roll::modified_following, ymd(2024, 3, 29), 2},
        {ymd(2024, 3, 30), Roll::next, ymd(2024, 4, 1), 2},
        {ymd(2024, 6, 1), Roll::modified_preceding, ymd(2024, 6, 3), 2},
        {ymd(2024, 6, 2), Roll::modified_preceding, ymd(2024, 6, 3), 1},
        {ymd(2024, 6, 1), Roll::previous, ymd(2024, 5, 31), 1},
        {ymd(2024, 8, 31), Roll::modified_following, ymd(2024, 8, 30), 1},
        {ymd(2024, 8, 24), Roll::modified_following, ymd(2024, 8, 26), 2},
        {ymd(2024, 9, 1), Roll::modified_preceding, ymd(2024, 9, 2), 1},
        {ymd(2024, 9, 3), Roll::modified_preceding, ymd(2024, 9, 3), 0},
    };
    for (const auto& c : cases) {
        const Resolution r = resolve(c.due, calendar, c.roll);
        ASSERT_TRUE(r.payday);
        EXPECT_EQ(*r.payday, c.payday) << static_cast<int>(c.roll);
        EXPECT_EQ(r.skipped.size(), c.skipped) << canonical_text(c.due);
        // The days listed lie between the due date and the payday.
        for (const DayStatus& s : r.skipped) {
            EXPECT_TRUE((c.due <= s.date && s.date < c.payday) || (c.payday < s.date && s.date <= c.due));
        }
    }
}

// February 2026 has 20 weekdays (from Monday the 2nd to Friday the 27th).
TEST(BusinessDayArithmetic, NthBusinessDayOfAMonthNeverLeavesIt) {
    const WeekendsOnly calendar;
    struct Case {
        int n;
        std::optional<Date> day;
    };
    const Case cases[] = {
        {1, ymd(2026, 2, 2)},   {5, ymd(2026, 2, 6)},   {20, ymd(2026, 2, 27)}, {21, std::nullopt},
        {-1, ymd(2026, 2, 27)}, {-2, ymd(2026, 2, 26)}, {-20, ymd(2026, 2, 2)}, {-21, std::nullopt},
    };
    for (const auto& c : cases) {
        const NthBusinessDay nth = nth_business_day(ymd(2026, 2, 14), c.n, calendar);
        EXPECT_EQ(nth.day, c.day) << c.n;
        if (!c.day) {
            EXPECT_EQ(nth.business_days_seen, 20);
        }
        for (const DayStatus& s : nth.skipped) EXPECT_EQ(s.date.month(), std::chrono::February);
    }
}

// A calendar that is never open: no answer, and no walk beyond the range.
TEST(BusinessDayArithmetic, NoAnswerWithoutBusinessDays) {
    const NeverOpen never;
    EXPECT_FALSE(business_days_on(ymd(2019, 11, 6), 3, never, Roll::next).payday);
    EXPECT_FALSE(nth_business_day(ymd(2019, 11, 6), 1, never).day);
    EXPECT_EQ(count_business_days(ymd(2019, 1, 1), ymd(2020, 12, 31), never).closed.size(), 731u);
    const WeekendsOnly weekends;
    EXPECT_FALSE(business_days_on(ymd(1873, 1, 1), -1, weekends, Roll::next).payday);
    EXPECT_FALSE(business_days_on(ymd(9998, 12, 31), 5, weekends, Roll::next).payday);
    EXPECT_FALSE(business_days_on(ymd(2019, 11, 6), kMaxBusinessDayOffset + 1, weekends, Roll::next).payday);
}

}  // namespace
