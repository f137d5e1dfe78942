// The layers over a calendar, seen through resolve() as a front end sees
// them: the user's closed and open days, the official list for its years,
// and the government's year-end days.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "calendar/business_day_arithmetic.h"
#include "calendar/calendar_layers.h"
#include "calendar/government_calendar.h"
#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "test_support.h"

namespace parubo {
namespace {

using testing::ymd;

template <typename Result, typename Error>
auto value_of(Result result) {
    EXPECT_FALSE(std::holds_alternative<Error>(result));
    return std::get<0>(std::move(result));
}

// The payday and the reasons of a resolution, as the window writes them.
std::vector<std::string> answer(const Calendar& calendar, Date due) {
    const Resolution r = resolve(due, calendar, Roll::next);
    std::vector<std::string> lines{r.payday ? date_text({}, *r.payday) : "none"};
    for (const DayStatus& s : r.skipped) lines.push_back(reason_line({}, s));
    return lines;
}

TEST(ClosedDaysCalendar, ClosesAndOpensDaysOverTheCalendarBelow) {
    const EnactedCalendar bank = bank_calendar();
    const ClosedDaysCalendar user(
        bank, value_of<std::variant<ClosedDays, ClosedDaysError>, ClosedDaysError>(
                  parse_closed_days("2027/4/30 創立記念日\n2027/5/1 棚卸\nopen 2027/5/3 営業日\n")));
    EXPECT_EQ(answer(user, ymd(2027, 4, 29)),
              (std::vector<std::string>{"2027/05/03", "2027/04/29は 昭和の日", "2027/04/30は 創立記念日",
                                        "2027/05/01は 土曜日／棚卸", "2027/05/02は 日曜日"}));
    // The calendar below is untouched.
    EXPECT_EQ(answer(bank, ymd(2027, 4, 30)), (std::vector<std::string>{"2027/04/30"}));
}

// A closed year-end break over the bank's 正月休日 reads the same on 1
// and 3 January, a Saturday here, as the bank's own reason does; in a
// calendar that keeps 2 and 3 January open, 3 January is only a Saturday
// and keeps its Saturday.
TEST(ClosedDaysCalendar, AClosedDayReadsWithTheWeekdayTheCalendarShows) {
    const auto closed = value_of<std::variant<ClosedDays, ClosedDaysError>, ClosedDaysError>(
        parse_closed_days("12/29-1/3 年末年始休業\n"));
    const EnactedCalendar bank = bank_calendar();
    const EnactedCalendar law(ClosedDayClasses{true, true, true, false}, false);
    EXPECT_EQ(answer(ClosedDaysCalendar(bank, closed), ymd(2026, 1, 1)),
              (std::vector<std::string>{"2026/01/05", "2026/01/01は 年末年始休業", "2026/01/02は 年末年始休業",
                                        "2026/01/03は 年末年始休業", "2026/01/04は 日曜日"}));
    EXPECT_EQ(answer(ClosedDaysCalendar(law, closed), ymd(2026, 1, 1)),
              (std::vector<std::string>{"2026/01/05", "2026/01/01は 年末年始休業", "2026/01/02は 年末年始休業",
                                        "2026/01/03は 土曜日／年末年始休業", "2026/01/04は 日曜日"}));
}

// Closed runs longer than a year: the walk goes on to the real next
// business day, or finds none before the range's end and lists nothing.
TEST(ClosedDaysCalendar, LongClosedRunsAreWalkedToTheirEnd) {
    const EnactedCalendar bank = bank_calendar();
    const auto file = [](const char* text) {
        return value_of<std::variant<ClosedDays, ClosedDaysError>, ClosedDaysError>(parse_closed_days(text));
    };
    const ClosedDaysCalendar two_years(bank, file("2026/1/1-2026/12/31 A\n2027/1/1-2027/12/31 B\n"));
    const Resolution on = resolve(ymd(2026, 1, 5), two_years, Roll::next);
    ASSERT_TRUE(on.payday);
    EXPECT_EQ(*on.payday, ymd(2028, 1, 4));
    EXPECT_EQ(on.skipped.size(), 729u);
    EXPECT_EQ(on.skipped.back().date, ymd(2028, 1, 3));
    const Resolution back = resolve(ymd(2027, 12, 31), two_years, Roll::previous);
    ASSERT_TRUE(back.payday);
    EXPECT_EQ(*back.payday, ymd(2025, 12, 30));
    EXPECT_EQ(business_days_on(ymd(2026, 1, 5), 1, two_years, Roll::next).payday, ymd(2028, 1, 4));
    // Two business days on: past the run, every closed day between listed.
    const Resolution second = business_days_on(ymd(2025, 12, 29), 2, two_years, Roll::next);
    EXPECT_EQ(second.payday, ymd(2028, 1, 4));
    ASSERT_EQ(second.skipped.size(), 734u);  // 12/31, 2026 and 2027 whole, 1/1-1/3 of 2028
    EXPECT_EQ(second.skipped.front().date, ymd(2025, 12, 31));
    EXPECT_EQ(second.skipped.back().date, ymd(2028, 1, 3));

    // Every day the file leaves is closed by the bank: found by walking to
    // the range's end.
    const ClosedDaysCalendar all_but_new_year(bank, file("1/2-12/31 全休\n"));
    const Resolution none = resolve(ymd(2026, 6, 15), all_but_new_year, Roll::next);
    EXPECT_FALSE(none.payday);
    EXPECT_TRUE(none.skipped.empty());
    // Business days on: nothing found, and the millions of closed days
    // passed are neither kept nor listed.
    const Resolution none_on = business_days_on(ymd(2026, 6, 15), 1, all_but_new_year, Roll::next);
    EXPECT_FALSE(none_on.payday);
    EXPECT_TRUE(none_on.skipped.empty());

    // Every day of the year closed by the file: no payday, whichever way.
    for (const char* text : {"1/1-12/31 全休\n", "12/1-11/30 全休\n"}) {
        const ClosedDaysCalendar closed(bank, file(text));
        for (const Roll roll : {Roll::next, Roll::previous, Roll::modified_following}) {
            const Resolution none = resolve(ymd(2026, 6, 15), closed, roll);
            EXPECT_FALSE(none.payday) << text;
            EXPECT_TRUE(none.skipped.empty()) << text;
        }
        EXPECT_FALSE(business_days_on(ymd(2026, 6, 15), 3, closed, Roll::next).payday) << text;
    }
}

TEST(OfficialListCalendar, TheListDecidesItsYearsOnly) {
    const EnactedCalendar bank = bank_calendar();
    // 2026/9/22 (国民の休日) left out, 2026/6/15 added.
    const std::string csv =
        "国民の祝日・休日月日,国民の祝日・休日名称\n2026/1/1,元日\n2026/6/15,臨時の祝日\n2026/9/21,敬老の日\n"
        "2026/9/23,秋分の日\n";
    const OfficialListCalendar official(
        bank, value_of<std::variant<OfficialHolidayList, OfficialListError>, OfficialListError>(
                  parse_official_holiday_list(csv)),
        true);
    EXPECT_EQ(answer(official, ymd(2026, 9, 19)),
              (std::vector<std::string>{"2026/09/22", "2026/09/19は 土曜日", "2026/09/20は 日曜日",
                                        "2026/09/21は 敬老の日"}));
    EXPECT_EQ(answer(official, ymd(2026, 6, 15)), (std::vector<std::string>{"2026/06/16", "2026/06/15は 臨時の祝日"}));
    // こどもの日 is not in this list: a business day in its year.
    EXPECT_EQ(answer(official, ymd(2026, 5, 5)), (std::vector<std::string>{"2026/05/05"}));
    // 2027 lies outside the list: the built-in rules.
    EXPECT_EQ(answer(official, ymd(2027, 5, 5)), (std::vector<std::string>{"2027/05/06", "2027/05/05は こどもの日"}));

    // With holidays open the list closes no day either.
    const EnactedCalendar weekends_only(ClosedDayClasses{true, true, false, false}, false);
    const OfficialListCalendar open_holidays(
        weekends_only, value_of<std::variant<OfficialHolidayList, OfficialListError>, OfficialListError>(
                           parse_official_holiday_list(csv)),
        false);
    EXPECT_EQ(answer(open_holidays, ymd(2026, 6, 15)), (std::vector<std::string>{"2026/06/15"}));
}

TEST(GovernmentCalendar, ClosesTwentyNinthOfDecemberToThirdOfJanuary) {
    const GovernmentCalendar government;
    EXPECT_EQ(answer(government, ymd(2025, 12, 29)),
              (std::vector<std::string>{"2026/01/05", "2025/12/29は 年末休業日", "2025/12/30は 年末休業日",
                                        "2025/12/31は 年末休業日", "2026/01/01は 正月休日", "2026/01/02は 正月休日",
                                        "2026/01/03は 正月休日", "2026/01/04は 日曜日"}));
    EXPECT_EQ(answer(government, ymd(2025, 12, 26)), (std::vector<std::string>{"2025/12/26"}));
}

}  // namespace
}  // namespace parubo
