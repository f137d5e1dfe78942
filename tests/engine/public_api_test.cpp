// The engine as another program uses it: only the public header, a typed
// date, the bank calendar, one resolution and its texts.
#include <gtest/gtest.h>

#include <string>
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

}  // namespace
