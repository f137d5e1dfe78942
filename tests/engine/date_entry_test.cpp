// Enter in the date entry box: every message in the order the checks run,
// what NYURYOKUCHI holds afterwards, and what an accepted date sets.
#include <gtest/gtest.h>

#include <string>

#include "window/date_entry.h"
#include "test_support.h"

namespace parubo {
namespace {

using testing::default_module;
using testing::kFullWidthSpace;
using testing::text_of;

// A module in which 2019/09/01 (a Sunday, paid on Monday 2019/09/02) was accepted.
Module1 after_first_date() {
    Module1 m = default_module();
    const EnterOutcome first = press_enter(m, "20190901");
    EXPECT_EQ(first.kind, EnterOutcome::Kind::Accepted);
    return m;
}

TEST(PressEnter, EmptyBoxBeforeAnyDateAsksForOne) {
    Module1 m = default_module();
    const EnterOutcome out = press_enter(m, "");
    EXPECT_EQ(out.kind, EnterOutcome::Kind::PleaseType);
    EXPECT_EQ(out.message, kMsgPleaseType);
    EXPECT_FALSE(out.accepted.has_value());
    EXPECT_EQ(m.NYURYOKUCHI, 0);
    EXPECT_FALSE(m.NENGAPPI.has_value());
    EXPECT_FALSE(m.KEISANHYO.has_value());
}

TEST(PressEnter, EmptyBoxAfterADateDoesNothing) {
    Module1 m = after_first_date();
    const EnterOutcome out = press_enter(m, "");
    EXPECT_EQ(out.kind, EnterOutcome::Kind::Ignored);
    EXPECT_TRUE(out.message.empty());
    EXPECT_FALSE(out.accepted.has_value());
    EXPECT_EQ(m.NYURYOKUCHI, 20190901);
    EXPECT_EQ(text_of(m.NENGAPPI), "2019/09/01");
    EXPECT_EQ(text_of(m.KAKUTEIBI), "2019/09/02");
}

struct AcceptedCase {
    const char* typed;
    const char* nengappi;
    long nyuryokuchi;
    int year, month, day;
    const char* weekday;
    int getsumatsu;
    const char* payday;  // as the window showed it before the engine's redesign
};

TEST(PressEnter, AcceptedEntries) {
    const AcceptedCase cases[] = {
        {"20190901", "2019/09/01", 20190901, 2019, 9, 1, "日曜日", 0, "2019/09/02"},
        {"R010901", "2019/09/01", 20190901, 2019, 9, 1, "日曜日", 0, "2019/09/02"},
        {"r010901", "2019/09/01", 20190901, 2019, 9, 1, "日曜日", 0, "2019/09/02"},
        {"H310430", "2019/04/30", 20190430, 2019, 4, 30, "火曜日", 1, "2019/04/30"},
        {"h310430", "2019/04/30", 20190430, 2019, 4, 30, "火曜日", 1, "2019/04/30"},
        {"R010501", "2019/05/01", 20190501, 2019, 5, 1, "水曜日", 0, "2019/05/01"},
        {"S640107", "1989/01/07", 19890107, 1989, 1, 7, "土曜日", 0, "1989/01/09"},
        // No era limits but Reiwa's first and Heisei's last day.
        {"S640108", "1989/01/08", 19890108, 1989, 1, 8, "日曜日", 0, "1989/01/09"},
        {"s640108", "1989/01/08", 19890108, 1989, 1, 8, "日曜日", 0, "1989/01/09"},
        {"H010101", "1989/01/01", 19890101, 1989, 1, 1, "日曜日", 0, "1989/01/04"},
        {"S990101", "2024/01/01", 20240101, 2024, 1, 1, "月曜日", 0, "2024/01/04"},
        {"H000101", "1988/01/01", 19880101, 1988, 1, 1, "金曜日", 0, "1988/01/04"},
        {"S000101", "1925/01/01", 19250101, 1925, 1, 1, "木曜日", 0, "1925/01/05"},
        {"R020229", "2020/02/29", 20200229, 2020, 2, 29, "土曜日", 1, "2020/03/02"},
        {"20190228", "2019/02/28", 20190228, 2019, 2, 28, "木曜日", 1, "2019/02/28"},
        {"20200228", "2020/02/28", 20200228, 2020, 2, 28, "金曜日", 0, "2020/02/28"},
        // The ends of the year range.
        {"18730101", "1873/01/01", 18730101, 1873, 1, 1, "水曜日", 0, "1873/01/06"},
        {"99981231", "9998/12/31", 99981231, 9998, 12, 31, "木曜日", 1, "9998/12/31"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Module1 m = default_module();
        const EnterOutcome out = press_enter(m, c.typed);
        ASSERT_EQ(out.kind, EnterOutcome::Kind::Accepted);
        ASSERT_TRUE(out.accepted.has_value());
        EXPECT_EQ(text_of(m.NENGAPPI), c.nengappi);
        EXPECT_EQ(m.NYURYOKUCHI, c.nyuryokuchi);
        EXPECT_EQ(m.TAISHONEN, c.year);
        EXPECT_EQ(m.TAISHOTSUKI, c.month);
        EXPECT_EQ(m.TAISHOBI, c.day);
        EXPECT_EQ(m.GETSUMATSU, c.getsumatsu);
        EXPECT_EQ(out.accepted->label2, c.weekday);

        // The holiday table of the date's year was built and the date resolved.
        ASSERT_TRUE(m.SHUKUBI.has_value());
        EXPECT_EQ(text_of(testing::slot_date(m, 7)), std::string(std::string(c.nengappi, 4) + "/01/01"));
        EXPECT_EQ(text_of(m.KAKUTEIBI), c.payday);
        EXPECT_EQ(out.accepted->results.label3, std::string(kFullWidthSpace) + c.payday);
    }
}

struct RejectedCase {
    const char* name;
    const char* typed;
    std::string_view message;
    long nyuryokuchi_after;  // 20190901 where the typed value is never stored
};

// Each case starts after 2019/09/01 was accepted, so a kept, a replaced and a
// cleared NYURYOKUCHI can be told apart. Rows follow the order of the checks.
TEST(PressEnter, RejectedEntriesInOrderOfChecks) {
    const RejectedCase cases[] = {
        // Length: neither a 7-character era entry nor 8 characters.
        {"7 digits", "2019091", kMsgBadDate, 20190901},
        {"unknown era letter", "X010901", kMsgBadDate, 20190901},
        {"full-width era letter", "Ｒ010901", kMsgBadDate, 20190901},
        {"era entry one digit short", "H31043", kMsgBadDate, 20190901},
        {"9 digits", "201909011", kMsgBadDate, 20190901},
        {"one character", "1", kMsgBadDate, 20190901},
        // Era month and day, checked before the era limits.
        {"era month 13", "R011301", kMsgBadDate, 20191301},
        {"era day 32", "R010132", kMsgBadDate, 20190132},
        {"era letter among digits", "R01A901", kMsgBadDate, 20180001},
        {"era non-digit after letter", "RA10901", kMsgBadDate, 20180000},
        {"era full-width digits", "R０１０９０１", kMsgBadDate, 20180000},
        {"era month 00 before Reiwa", "R010013", kMsgBadDate, 20190013},
        {"era month 13 after Heisei", "H311301", kMsgBadDate, 20191301},
        // Era limits, checked before the calendar.
        {"Reiwa before its first day", "R010430", kMsgReiwaFrom, 0},
        {"Reiwa 30 February", "R010230", kMsgReiwaFrom, 0},
        {"Reiwa day 00 of May", "R010500", kMsgReiwaFrom, 0},
        {"lower-case r", "r010430", kMsgReiwaFrom, 0},
        {"Heisei after its last day", "H310501", kMsgHeiseiUntil, 0},
        {"Heisei 32, 30 February", "H320230", kMsgHeiseiUntil, 0},
        {"lower-case h", "h310501", kMsgHeiseiUntil, 0},
        // The calendar.
        {"Reiwa 2, 30 February", "R020230", kMsgBadDate, 20200230},
        {"Reiwa day 00", "R010900", kMsgBadDate, 20190900},
        {"Heisei 31, 31 February", "H310231", kMsgBadDate, 20190231},
        {"Showa day 00", "S640100", kMsgBadDate, 19890100},
        {"29 February, no leap year", "20190229", kMsgBadDate, 20190229},
        {"31 April", "20190431", kMsgBadDate, 20190431},
        {"month 13", "20191301", kMsgBadDate, 20191301},
        {"separators", "2019/9/1", kMsgBadDate, 2019},
        {"trailing letter", "2019090a", kMsgBadDate, 2019090},
        {"full-width digits", "２０１９０９０１", kMsgBadDate, 0},
        {"8 characters led by era letter", "R0109011", kMsgBadDate, 0},
        {"all zeros", "00000000", kMsgBadDate, 0},
        {"year before the range", "18721231", kMsgBadDate, 18721231},
        {"year after the range", "99990101", kMsgBadDate, 99990101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1 m = after_first_date();
        const EnterOutcome out = press_enter(m, c.typed);
        EXPECT_EQ(out.kind, EnterOutcome::Kind::Rejected);
        EXPECT_EQ(out.message, c.message);
        EXPECT_FALSE(out.accepted.has_value());
        EXPECT_EQ(m.NYURYOKUCHI, c.nyuryokuchi_after);
        // The current date and its results stay as they were.
        EXPECT_EQ(text_of(m.NENGAPPI), "2019/09/01");
        EXPECT_EQ(m.TAISHONEN, 2019);
        EXPECT_EQ(m.TAISHOTSUKI, 9);
        EXPECT_EQ(m.TAISHOBI, 1);
        EXPECT_EQ(m.GETSUMATSU, 0);
        EXPECT_EQ(text_of(m.KAKUTEIBI), "2019/09/02");
    }
}

// An era-range rejection forgets the typed date, so an empty Enter asks again.
TEST(PressEnter, EraRangeRejectionThenEmptyEnterAsksForADate) {
    Module1 m = after_first_date();
    EXPECT_EQ(press_enter(m, "H310501").message, kMsgHeiseiUntil);
    EXPECT_EQ(press_enter(m, "").kind, EnterOutcome::Kind::PleaseType);

    // A calendar rejection keeps the typed number, so an empty Enter is ignored.
    Module1 k = after_first_date();
    EXPECT_EQ(press_enter(k, "20190229").message, kMsgBadDate);
    EXPECT_EQ(press_enter(k, "").kind, EnterOutcome::Kind::Ignored);
}

struct LabelCase {
    const char* name;
    int nenhyoji;
    const char* typed;
    const char* label1;
};

TEST(PressEnter, DateLabelByYearDisplay) {
    const LabelCase cases[] = {
        {"era, Showa", kEraYears, "S640107", "昭和64年01月07日"},
        {"era, last Heisei day", kEraYears, "H310430", "平成31年04月30日"},
        {"era, first Reiwa day", kEraYears, "R010501", "令和01年05月01日"},
        {"era, typed Western", kEraYears, "20191102", "令和01年11月02日"},
        {"era, Meiji", kEraYears, "18730101", "明治06年01月01日"},
        {"Western, first after a load", kWesternYears, "20190901", "2019年09月01日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Module1 m = default_module(c.nenhyoji);
        const EnterOutcome out = press_enter(m, c.typed);
        ASSERT_TRUE(out.accepted.has_value());
        EXPECT_EQ(out.accepted->label1, c.label1);
    }
}

// The date label uses the pattern in force before the resolution, which the
// resolution then changes: kanji for the first date after a load, slashed after.
TEST(PressEnter, WesternDateLabelChangesAfterTheFirstEntry) {
    Module1 m = default_module();
    EXPECT_EQ(press_enter(m, "20190901").accepted->label1, "2019年09月01日");
    const EnterOutcome second = press_enter(m, "20190902");
    ASSERT_TRUE(second.accepted.has_value());
    EXPECT_EQ(second.accepted->label1, "2019/09/02");
    EXPECT_EQ(second.accepted->label2, "月曜日");
}

// Before the first settings load every value is empty: no day class is a
// non-business day and dates show slashed.
TEST(PressEnter, BeforeAnySettingsLoad) {
    Module1 m;
    const EnterOutcome out = press_enter(m, "20190907");
    ASSERT_TRUE(out.accepted.has_value());
    EXPECT_EQ(out.accepted->label1, "2019/09/07");
    EXPECT_EQ(out.accepted->results.label3, std::string(kFullWidthSpace) + "2019/09/07");
    EXPECT_EQ(m.ZURENISSU, 0);
}

// Month-end mode starts with a typed month end and outlives later entries
// and the click on the date label.
TEST(PressEnter, MonthEndModeOutlivesLaterEntries) {
    Module1 m = default_module();
    press_enter(m, "20190131");
    EXPECT_EQ(m.GETSUMATSU, 1);
    clear_typed_date(m);
    const EnterOutcome out = press_enter(m, "20190315");
    EXPECT_EQ(out.kind, EnterOutcome::Kind::Accepted);
    EXPECT_EQ(m.GETSUMATSU, 1);
}

}  // namespace
}  // namespace parubo
