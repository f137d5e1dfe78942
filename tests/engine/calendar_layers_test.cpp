// The user's closed and open days laid over a calendar, and the government
// offices' calendar: each day's status, against dates and names written out
// by hand from the published holidays.
#include <gtest/gtest.h>

#include <vector>

#include "calendar/closed_days_file.h"
#include "calendar/enacted_calendar.h"
#include "calendar/government_calendar.h"
#include "calendar/user_days_calendar.h"

namespace parubo {
namespace {

using namespace std::chrono;

struct DayCase {
    Date day;
    DayKind kind;
    std::string_view name;
};

ClosedDays read(std::string_view text) {
    auto read = parse_closed_days(text);
    EXPECT_TRUE(std::holds_alternative<ClosedDays>(read));
    return std::holds_alternative<ClosedDays>(read) ? std::get<ClosedDays>(read) : ClosedDays{};
}

TEST(UserDaysCalendar, ClosesOpensAndKeepsStrongerReasons) {
    const ClosedDays days = read(
        "12/29-1/3 年末年始休業\n"
        "2026/9/21-2026/9/25 臨時休業\n"
        "open 2026/9/26 土曜営業\n");
    const EnactedCalendar bank = bank_calendar();
    const UserDaysCalendar calendar(bank, days);
    const std::vector<DayCase> cases = {
        {2026y / December / 28, DayKind::business, ""},         // Monday, before the rule
        {2026y / December / 29, DayKind::closed, "年末年始休業"},  // a Tuesday the bank keeps open
        {2026y / December / 31, DayKind::year_end, ""},          // the bank's own closing day stays
        {2027y / January / 1, DayKind::new_year, "元日"},
        {2026y / September / 21, DayKind::holiday, "敬老の日"},   // the holiday's name stays
        {2026y / September / 22, DayKind::citizens, "国民の休日"},
        {2026y / September / 24, DayKind::closed, "臨時休業"},
        {2026y / September / 26, DayKind::business, ""},  // an open Saturday
        {2026y / September / 27, DayKind::sunday, ""},
    };
    for (const DayCase& c : cases) {
        const DayStatus status = day_status(calendar, c.day);
        EXPECT_EQ(status.kind, c.kind) << format_date(c.day, DisplayPattern::Slashed);
        EXPECT_EQ(status.name, c.name) << format_date(c.day, DisplayPattern::Slashed);
    }
}

TEST(UserDaysCalendar, OpenDayClearsTheWeekendMark) {
    const ClosedDays days = read("open 2026/9/19\n");
    const EnactedCalendar bank = bank_calendar();
    const DayStatus status = day_status(UserDaysCalendar(bank, days), 2026y / September / 19);
    DayStatus business;
    business.date = 2026y / September / 19;
    EXPECT_EQ(status, business);
}

TEST(GovernmentCalendar, ClosesTwentyNinthDecemberToThirdJanuary) {
    const GovernmentCalendar government;
    const std::vector<DayCase> cases = {
        {2025y / December / 26, DayKind::business, ""},  // Friday
        {2025y / December / 29, DayKind::year_end, ""},  // Monday
        {2025y / December / 30, DayKind::year_end, ""},
        {2025y / December / 31, DayKind::year_end, ""},
        {2026y / January / 1, DayKind::new_year, "元日"},
        {2026y / January / 3, DayKind::new_year, ""},
        {2026y / January / 5, DayKind::business, ""},    // Monday
        {2026y / January / 12, DayKind::holiday, "成人の日"},
        {2026y / September / 22, DayKind::citizens, "国民の休日"},
        {2026y / October / 31, DayKind::saturday, ""},
    };
    for (const DayCase& c : cases) {
        const DayStatus status = day_status(government, c.day);
        EXPECT_EQ(status.kind, c.kind) << format_date(c.day, DisplayPattern::Slashed);
        EXPECT_EQ(status.name, c.name) << format_date(c.day, DisplayPattern::Slashed);
    }
}

}  // namespace
}  // namespace parubo
