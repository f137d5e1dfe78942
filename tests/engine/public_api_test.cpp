// The engine as another program uses it: only the public header, a typed
// date, the bank calendar, one resolution and its texts.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "parubo/parubo.h"

namespace {

using namespace parubo;

TEST(PublicApi, BankPaydayWithReasonsFromATypedDate) {
    const TypedDate typed = read_typed_date_or_iso("2019-12-31");
    ASSERT_TRUE(typed.date);
    const Resolution r = resolve(*typed.date, bank_calendar(), Roll::next);
    const DateStyle style{DisplayPattern::Slashed, false};
    ASSERT_TRUE(r.payday);
    EXPECT_EQ(date_text(style, *r.payday), "2020/01/06");
    std::vector<std::string> lines;
    for (const DayStatus& day : r.skipped) lines.push_back(reason_line(style, day));
    EXPECT_EQ(lines, (std::vector<std::string>{"2019/12/31は 年末休業日", "2020/01/01は 正月休日",
                                               "2020/01/02は 正月休日", "2020/01/03は 正月休日",
                                               "2020/01/04は 土曜日", "2020/01/05は 日曜日"}));
}

// The messages come back as the entry box shows them.
TEST(PublicApi, TypedDateMessages) {
    EXPECT_EQ(read_typed_date("").message, kMsgPleaseType);
    EXPECT_EQ(read_typed_date("20190229").message, kMsgBadDate);
    EXPECT_EQ(read_typed_date("R010430").message, kMsgReiwaFrom);
    EXPECT_EQ(read_typed_date("H310501").message, kMsgHeiseiUntil);
    EXPECT_FALSE(read_typed_date("2019-11-02").date);  // the window's forms only
    EXPECT_TRUE(read_typed_date_or_iso("2019-11-02").date);
}

// One calendar object shared by two threads gives each of them what it gives
// one thread alone: it keeps nothing from call to call.
TEST(PublicApi, OneCalendarOnTwoThreads) {
    const EnactedCalendar bank = bank_calendar();
    const Date first{std::chrono::year{2018}, std::chrono::December, std::chrono::day{1}};
    auto run = [&](Roll roll) {
        std::vector<Resolution> out;
        for (int i = 0; i < 800; ++i) out.push_back(resolve(add_days(first, i), bank, roll));
        return out;
    };
    const std::vector<Resolution> next_alone = run(Roll::next);
    const std::vector<Resolution> previous_alone = run(Roll::previous);
    std::vector<Resolution> next_threaded, previous_threaded;
    std::thread a([&] { next_threaded = run(Roll::next); });
    std::thread b([&] { previous_threaded = run(Roll::previous); });
    a.join();
    b.join();
    ASSERT_EQ(next_threaded.size(), next_alone.size());
    for (std::size_t i = 0; i < next_alone.size(); ++i) {
        EXPECT_EQ(next_threaded[i].payday, next_alone[i].payday) << i;
        EXPECT_EQ(next_threaded[i].skipped, next_alone[i].skipped) << i;
        EXPECT_EQ(previous_threaded[i].payday, previous_alone[i].payday) << i;
        EXPECT_EQ(previous_threaded[i].skipped, previous_alone[i].skipped) << i;
    }
}

}  // namespace
