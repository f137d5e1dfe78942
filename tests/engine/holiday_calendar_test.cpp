// The national holiday table HATABI builds, the Monday finder and the
// equinox formula.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "calendar/window_holidays.h"
#include "test_support.h"

namespace parubo {
namespace {

using namespace std::chrono;
using testing::text_of;

Module1 table_of(int year) {
    Module1 m;
    m.TAISHONEN = year;
    HATABI(m);
    return m;
}

// Slot and the date text and name expected there.
struct Slot {
    int index;
    const char* date;
    const char* name;
};

void expect_slots(const Module1& m, const std::vector<Slot>& slots) {
    ASSERT_TRUE(m.SHUKUBI.has_value());
    for (const auto& s : slots) {
        SCOPED_TRACE("slot " + std::to_string(s.index));
        EXPECT_EQ(text_of(testing::slot_date(m, s.index)), std::string(s.date));
        EXPECT_EQ(testing::slot_name(m, s.index), std::optional<std::string_view>(s.name));
    }
}

TEST(HATABI, Table2019AllSlots) {
    const Module1 m = table_of(2019);
    expect_slots(m, {
                        {1, "2019/01/14", "成人の日"},
                        {2, "2019/10/14", "体育の日"},
                        {3, "2019/07/15", "海の日"},
                        {4, "2019/09/16", "敬老の日"},
                        {5, "2019/03/21", "春分の日"},
                        {6, "2019/09/23", "秋分の日"},
                        {7, "2019/01/01", "元旦"},
                        {8, "2019/02/11", "建国記念日"},
                        {9, "2019/04/29", "昭和の日"},
                        {10, "2019/05/03", "憲法記念日"},
                        {11, "2019/05/04", "みどりの日"},
                        {12, "2019/05/05", "子供の日"},
                        {13, "2019/11/03", "文化の日"},
                        {14, "2019/11/23", "勤労感謝の日"},
                        {15, "2019/02/23", "天皇誕生日"},
                        {16, "2020/01/01", "元旦"},
                        {17, "2019/08/11", "山の日"},
                    });
    // Slot 0 and slots 18 to 25 stay empty in both arrays; the one-off days
    // around the change of era are in no slot.
    for (int i : {0, 18, 19, 20, 21, 22, 23, 24, 25}) {
        EXPECT_FALSE(testing::slot_date(m, i).has_value()) << "slot " << i;
        EXPECT_FALSE(testing::slot_name(m, i).has_value()) << "slot " << i;
    }
    for (int i = 1; i <= 17; ++i) {
        const std::string date = text_of(testing::slot_date(m, i));
        EXPECT_NE(date, "2019/04/30");
        EXPECT_NE(date, "2019/05/01");
        EXPECT_NE(date, "2019/05/02");
        if (i != 16) {
            EXPECT_EQ(date.substr(0, 5), "2019/") << "slot " << i;
        }
    }
}

TEST(HATABI, Table2020MovingDaysAndNextNewYear) {
    expect_slots(table_of(2020), {
                                     {1, "2020/01/13", "成人の日"},
                                     {2, "2020/10/12", "体育の日"},
                                     {3, "2020/07/20", "海の日"},
                                     {4, "2020/09/21", "敬老の日"},
                                     {5, "2020/03/20", "春分の日"},
                                     {6, "2020/09/22", "秋分の日"},
                                     {16, "2021/01/01", "元旦"},
                                     {17, "2020/08/11", "山の日"},
                                 });
}

// The Monday rules start in 2000 (January, October) and 2003 (July,
// September); the year before each threshold keeps the fixed date.
TEST(HATABI, MondayRuleThresholds) {
    expect_slots(table_of(1999), {{1, "1999/01/15", "成人の日"}, {2, "1999/10/10", "体育の日"}});
    expect_slots(table_of(2000), {{1, "2000/01/10", "成人の日"}, {2, "2000/10/09", "体育の日"}});
    expect_slots(table_of(2002), {{3, "2002/07/20", "海の日"}, {4, "2002/09/15", "敬老の日"}});
    expect_slots(table_of(2003), {{3, "2003/07/21", "海の日"}, {4, "2003/09/15", "敬老の日"}});
}

TEST(HATABI, MountainDayFrom2016AndRebuiltFromNothing) {
    const Module1 m2015 = table_of(2015);
    EXPECT_FALSE(testing::slot_date(m2015, 17).has_value());
    EXPECT_FALSE(testing::slot_name(m2015, 17).has_value());
    expect_slots(table_of(2016), {{17, "2016/08/11", "山の日"}});

    // A table for 2015 built after one for 2016 keeps nothing of 2016.
    Module1 m = table_of(2016);
    m.TAISHONEN = 2015;
    HATABI(m);
    EXPECT_FALSE(testing::slot_date(m, 17).has_value());
    EXPECT_FALSE(testing::slot_name(m, 17).has_value());
    EXPECT_EQ(text_of(testing::slot_date(m, 16)), std::string("2016/01/01"));
}

TEST(HATABI, NoDecemberDay) {
    const Module1 m = table_of(2018);
    expect_slots(m, {{15, "2018/02/23", "天皇誕生日"}});
    for (int i = 1; i <= 17; ++i) EXPECT_NE(testing::slot_date(m, i)->month(), December) << "slot " << i;
}

struct EquinoxCase {
    int year;
    int vernal;
    int autumnal;
};

TEST(HATABI, EquinoxDays) {
    // 1979 needs the floor toward minus infinity (cutting toward zero gives 20 and 23).
    const EquinoxCase cases[] = {
        {1979, 21, 24}, {2016, 20, 22}, {2019, 21, 23}, {2024, 20, 22}, {2025, 20, 23},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(vernal_equinox_day(c.year), c.vernal);
        EXPECT_EQ(autumnal_equinox_day(c.year), c.autumnal);
        const Module1 m = table_of(c.year);
        char vernal[16], autumnal[16];
        std::snprintf(vernal, sizeof vernal, "%04d/03/%02d", c.year, c.vernal);
        std::snprintf(autumnal, sizeof autumnal, "%04d/09/%02d", c.year, c.autumnal);
        EXPECT_EQ(text_of(testing::slot_date(m, 5)), std::string(vernal));
        EXPECT_EQ(text_of(testing::slot_date(m, 6)), std::string(autumnal));
    }
}

struct MondayCase {
    const char* first;
    int e;
    int day;
};

TEST(GETSUYOBI, SecondAndThirdMonday) {
    const MondayCase cases[] = {
        {"2000/01/01", 8, 10},                           // month begins on a Saturday (w = 7)
        {"2017/01/01", 8, 9},                            // on a Sunday (w = 1)
        {"2018/10/01", 8, 8},                            // on a Monday (w = 2)
        {"2019/10/01", 8, 14},                           // on a Tuesday (w = 3)
        {"2003/09/01", 15, 15},                          // third Monday on the 15th
        {"2019/07/01", 15, 15}, {"2020/09/01", 15, 21},  // on a Tuesday: the latest possible third Monday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(GETSUYOBI(*testing::parse_canonical(c.first), c.e), c.day);
        // The table's own Mondays agree with the step.
        const Date first = *testing::parse_canonical(c.first);
        const Date monday{sys_days{first.year() / first.month() / Monday[c.e == 8 ? 2 : 3]}};
        EXPECT_EQ(static_cast<unsigned>(monday.day()), static_cast<unsigned>(c.day));
    }
}

// Over 1900 to 2143 the seventeen slots never share a date, the Monday slots
// are Mondays in their week of the month, and every date but slot 16 lies in
// the table's year. In 2144 the autumnal equinox first meets the third Monday.
TEST(HATABI, DistinctDatesFrom1900To2143) {
    for (int year = 1900; year <= 2143; ++year) {
        SCOPED_TRACE(year);
        const Module1 m = table_of(year);
        std::set<std::string> dates;
        for (int i = 1; i <= 17; ++i)
            if (testing::slot_date(m, i)) dates.insert(text_of(testing::slot_date(m, i)));
        EXPECT_EQ(dates.size(), year >= 2016 ? 17u : 16u);

        const auto monday_in = [&](int slot, int low) {
            const auto d = testing::slot_date(m, slot);
            ASSERT_TRUE(d.has_value());
            EXPECT_EQ(weekday{sys_days{*d}}, Monday) << "slot " << slot;
            EXPECT_GE(static_cast<unsigned>(d->day()), static_cast<unsigned>(low));
            EXPECT_LE(static_cast<unsigned>(d->day()), static_cast<unsigned>(low + 6));
        };
        if (year >= 2000) {
            monday_in(1, 8);
            monday_in(2, 8);
        }
        if (year >= 2003) {
            monday_in(3, 15);
            monday_in(4, 15);
        }
    }
    const Module1 m2144 = table_of(2144);
    EXPECT_EQ(testing::slot_date(m2144, 6), testing::slot_date(m2144, 4));
    EXPECT_EQ(text_of(testing::slot_date(m2144, 6)), std::string("2144/09/21"));
}

}  // namespace
}  // namespace parubo
