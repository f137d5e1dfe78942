// The index of the user's days gives what trying the rules one by one
// gives, for every day, with overlapping rules of both kinds and every
// shape: single days, ranges, yearly days and ranges over the year end,
// 2/29, and rules that lie inside, across and over earlier ones.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>

#include "calendar/closed_days_index.h"
#include "test_support.h"

namespace parubo {
namespace {

using testing::ymd;

ClosedDays read(const std::string& text) {
    auto parsed = parse_closed_days(text);
    EXPECT_TRUE(std::holds_alternative<ClosedDays>(parsed)) << text;
    return std::holds_alternative<ClosedDays>(parsed) ? std::get<ClosedDays>(std::move(parsed)) : ClosedDays{};
}

void expect_same_as_rules(const ClosedDays& days, Date first, Date last) {
    const ClosedDaysIndex index(days);
    for (Date d = first; d <= last; d = add_days(d, 1)) {
        const auto slow = days.on(d);
        const auto fast = index.on(d);
        ASSERT_EQ(slow.has_value(), fast.has_value()) << canonical_text(d);
        if (!slow) continue;
        ASSERT_EQ(slow->kind, fast->kind) << canonical_text(d);
        ASSERT_EQ(slow->name, fast->name) << canonical_text(d);
        ASSERT_EQ(slow->name.data(), fast->name.data()) << canonical_text(d);  // the same rule's name
    }
}

TEST(ClosedDaysIndex, AnswersAsTheRulesInFileOrder) {
    const ClosedDays days = read(
        "2027/3/10-2027/3/20 長い休業\n"
        "2027/3/15 中の一日\n"           // inside an earlier range: the earlier wins
        "2027/3/18-2027/3/25 重なる休業\n"  // across its end
        "2027/3/1-2027/3/31 三月全部\n"     // over both
        "2/29 閏日\n"
        "12/29-1/3 年末年始\n"
        "1/2 二日\n"
        "2027/12/30 年末の臨時\n"  // a dated rule on a yearly day: the first in the file wins
        "open 2027/3/16 営業\n"
        "open 3/20 毎年営業\n"
        "open 2027/3/19-2027/3/21 連続営業\n");
    expect_same_as_rules(days, ymd(2026, 1, 1), ymd(2029, 12, 31));
}

TEST(ClosedDaysIndex, AnswersAsTheRulesForManyRandomRules) {
    std::mt19937 random(21);
    std::string text;
    for (int i = 0; i < 400; ++i) {
        const bool open = random() % 5 == 0;
        const bool yearly = random() % 3 == 0;
        const int m1 = 1 + static_cast<int>(random() % 12), d1 = 1 + static_cast<int>(random() % 28);
        const int m2 = 1 + static_cast<int>(random() % 12), d2 = 1 + static_cast<int>(random() % 28);
        if (open) text += "open ";
        if (yearly) {
            text += std::to_string(m1) + "/" + std::to_string(d1);
            if (random() % 2) text += "-" + std::to_string(m2) + "/" + std::to_string(d2);
        } else {
            const Date a = add_days(ymd(2026, 1, 1), static_cast<int>(random() % 1400));
            const Date b = add_days(a, static_cast<int>(random() % 60));
            text += canonical_text(a) + "-" + canonical_text(b);
        }
        text += " 規則" + std::to_string(i) + "\n";
    }
    expect_same_as_rules(read(text), ymd(2025, 6, 1), ymd(2030, 6, 30));
}

}  // namespace
}  // namespace parubo
