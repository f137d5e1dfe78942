// The settings rules every part of the program shares: the defaults of a new
// settings file, and that a day class counts only when its value is its bit.
#include <gtest/gtest.h>

#include "window/module1.h"
#include "window/settings_procedures.h"

namespace parubo {
namespace {

TEST(DayClassRule, DefaultsExcludeEveryClassWithWesternYears) {
    Module1 m;
    static_cast<Settings&>(m) = default_settings();
    EXPECT_EQ(m.DOYOU, 1);
    EXPECT_EQ(m.NICHIYOU, 2);
    EXPECT_EQ(m.SHUKUJITSU, 4);
    EXPECT_EQ(m.SHOGATSU, 8);
    EXPECT_EQ(m.NENHYOJI, 1);
    for (DayClass c : {DayClass::Saturday, DayClass::Sunday, DayClass::Holiday, DayClass::NewYear})
        EXPECT_TRUE(class_excluded(m, c));
}

// Only the class's own bit counts: empty, 0, another class's bit, a sum of
// bits or a negative value all leave the class a business-day class.
TEST(DayClassRule, OnlyTheOwnBitExcludes) {
    struct Case {
        DayClass day_class;
        SettingValue Module1::*setting;
        int bit;
    };
    const Case cases[] = {{DayClass::Saturday, &Module1::DOYOU, 1},
                          {DayClass::Sunday, &Module1::NICHIYOU, 2},
                          {DayClass::Holiday, &Module1::SHUKUJITSU, 4},
                          {DayClass::NewYear, &Module1::SHOGATSU, 8}};
    for (const Case& c : cases) {
        for (SettingValue value : {SettingValue{}, SettingValue{0}, SettingValue{1}, SettingValue{2}, SettingValue{4},
                                   SettingValue{8}, SettingValue{15}, SettingValue{-c.bit}}) {
            Module1 m;
            m.*c.setting = value;
            EXPECT_EQ(class_excluded(m, c.day_class), value == c.bit)
                << "bit " << c.bit << ", value " << (value ? std::to_string(*value) : "empty");
        }
    }
}

TEST(DayClassRule, PatternAfterLoadFollowsTheYearDisplay) {
    Module1 m;
    m.HYOJIFMT = DisplayPattern::Slashed;
    m.NENHYOJI = 3;  // no year display: the pattern stays
    set_pattern_after_load(m);
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Slashed);
    m.NENHYOJI = kWesternYears;
    set_pattern_after_load(m);
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Kanji);
    m.NENHYOJI = kEraYears;
    set_pattern_after_load(m);
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Era);
}

}  // namespace
}  // namespace parubo
