// The enacted holiday table, checked day by day against the published list of
// @holiday-jp/holiday_jp (tests/engine/data, made by scripts/make-holiday-fixture)
// and against the law's own edge cases.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/enacted_holidays.h"

namespace parubo {
namespace {

// The enacted holiday on one day, looked up in its year's list.
std::optional<HolidayRecord> enacted_holiday_on(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    for (const HolidayRecord& h : enacted_holidays(static_cast<int>(date.year()))) {
        if (h.date == date) return h;
    }
    return std::nullopt;
}

using namespace std::chrono;

std::string iso(year_month_day d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return buf;
}

year_month_day date(int y, unsigned m, unsigned d) { return year{y} / month{m} / day{d}; }

// Date (yyyy-mm-dd) to the name the dataset gives.
std::map<std::string, std::string> read_fixture() {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / "holidays_jp_1970_2050.tsv";
    std::ifstream in(path);
    std::map<std::string, std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        names[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return names;
}

// How the dataset writes an enacted holiday: a substitute as "<name> 振替休日",
// a citizens' holiday as "休日".
std::string dataset_style(const HolidayRecord& h) {
    switch (h.kind) {
        case HolidayKind::substitute: return std::string(h.name) + " 振替休日";
        case HolidayKind::citizens: return "休日";
        default: break;
    }
    return std::string(h.name);
}

struct KnownDifference {
    const char* date;
    const char* ours;     // in dataset style; "" when not a holiday
    const char* dataset;  // "" when not listed
    const char* reason;
};

// Where the dataset and this table disagree, and why the table is right.
// The dataset names a substitute holiday after the holiday just before it; the
// law's substitute stands in for the holiday that fell on the Sunday, whose
// name the reason line carries ("日曜日＋憲法記念日の振替休日").
constexpr KnownDifference kKnownDifferences[] = {
    {"1989-02-24", "昭和天皇の大喪の礼", "大喪の礼", "the dataset shortens the name of the day"},
    {"1993-06-09", "皇太子徳仁親王の結婚の儀", "結婚の儀", "the dataset shortens the name of the day"},
    {"2019-05-01", "天皇の即位の日", "休日（祝日扱い）", "the dataset gives the special law's class, not the day"},
    {"2019-10-14", "体育の日", "体育の日（スポーツの日）", "the dataset adds the name the day took in 2020"},
    {"2019-10-22", "即位礼正殿の儀", "休日（祝日扱い）", "the dataset gives the special law's class, not the day"},
    {"2008-05-06", "みどりの日 振替休日", "こどもの日 振替休日", "Sunday 5/4 was みどりの日"},
    {"2009-05-06", "憲法記念日 振替休日", "こどもの日 振替休日", "Sunday 5/3 was 憲法記念日"},
    {"2014-05-06", "みどりの日 振替休日", "こどもの日 振替休日", "Sunday 5/4 was みどりの日"},
    {"2015-05-06", "憲法記念日 振替休日", "こどもの日 振替休日", "Sunday 5/3 was 憲法記念日"},
    {"2025-05-06", "みどりの日 振替休日", "こどもの日 振替休日", "Sunday 5/4 was みどりの日"},
    {"2026-05-06", "憲法記念日 振替休日", "こどもの日 振替休日", "Sunday 5/3 was 憲法記念日"},
    {"2036-05-06", "みどりの日 振替休日", "こどもの日 振替休日", "Sunday 5/4 was みどりの日"},
    {"2037-05-06", "憲法記念日 振替休日", "こどもの日 振替休日", "Sunday 5/3 was 憲法記念日"},
    {"2031-05-06", "みどりの日 振替休日", "こどもの日 振替休日", "Sunday 5/4 was みどりの日"},
    {"2042-05-06", "みどりの日 振替休日", "こどもの日 振替休日", "Sunday 5/4 was みどりの日"},
    {"2043-05-06", "憲法記念日 振替休日", "こどもの日 振替休日", "Sunday 5/3 was 憲法記念日"},
    {"2048-05-06", "憲法記念日 振替休日", "こどもの日 振替休日", "Sunday 5/3 was 憲法記念日"},
};

TEST(HolidayRecords, EveryDayOfThePublishedListAgrees) {
    const auto published = read_fixture();
    ASSERT_FALSE(published.empty()) << "fixture missing";
    std::map<std::string, const KnownDifference*> known;
    for (const auto& k : kKnownDifferences) known[k.date] = &k;

    for (sys_days d = sys_days{date(1970, 1, 1)}; d <= sys_days{date(2050, 12, 31)}; d += days{1}) {
        const std::string key = iso(year_month_day{d});
        const auto h = enacted_holiday_on(d);
        const std::string ours = h ? dataset_style(*h) : "";
        const auto found = published.find(key);
        const std::string theirs = found == published.end() ? "" : found->second;
        if (const auto k = known.find(key); k != known.end()) {
            EXPECT_EQ(ours, k->second->ours) << key;
            EXPECT_EQ(theirs, k->second->dataset) << key << " (" << k->second->reason << ")";
            continue;
        }
        EXPECT_EQ(ours, theirs) << key;
    }
}

struct Case {
    const char* label;
    year_month_day date;
    std::optional<HolidayKind> kind;  // nullopt: not a holiday
    std::string_view name;
};

constexpr auto kNone = std::nullopt;
constexpr auto kStatutory = HolidayKind::statutory;
constexpr auto kSubstitute = HolidayKind::substitute;
constexpr auto kCitizens = HolidayKind::citizens;
constexpr auto kOneOff = HolidayKind::one_off;

TEST(HolidayRecords, EdgesOfTheLaw) {
    const Case cases[] = {
        // The law took effect on 1948-07-20: the first holiday is 秋分の日.
        {"1948 before the law", date(1948, 5, 3), kNone, ""},
        {"1948 first holiday", date(1948, 9, 23), kStatutory, "秋分の日"},
        {"1949 first 元日", date(1949, 1, 1), kStatutory, "元日"},
        {"1949 天皇誕生日 on 4/29", date(1949, 4, 29), kStatutory, "天皇誕生日"},
        {"1959 royal wedding", date(1959, 4, 10), kOneOff, "皇太子明仁親王の結婚の儀"},
        {"1965 no 敬老の日 yet", date(1965, 9, 15), kNone, ""},
        {"1966 first 体育の日", date(1966, 10, 10), kStatutory, "体育の日"},
        {"1967 first 建国記念の日", date(1967, 2, 11), kStatutory, "建国記念の日"},
        // Substitutes: Sunday holidays from 1973-04-12 on.
        {"1973 Sunday before the rule", date(1973, 2, 12), kNone, ""},
        {"1973 first substitute", date(1973, 4, 30), kSubstitute, "天皇誕生日"},
        // Citizens' holidays from 1985-12-27, never on a Sunday nor on a substitute.
        {"1986 5/4 Sunday", date(1986, 5, 4), kNone, ""},
        {"1987 5/4 is a substitute", date(1987, 5, 4), kSubstitute, "憲法記念日"},
        {"1988 5/4 sandwiched", date(1988, 5, 4), kCitizens, "国民の休日"},
        {"1989 大喪の礼", date(1989, 2, 24), kOneOff, "昭和天皇の大喪の礼"},
        {"1989 みどりの日 on 4/29", date(1989, 4, 29), kStatutory, "みどりの日"},
        {"1989 天皇誕生日 on 12/23", date(1989, 12, 23), kStatutory, "天皇誕生日"},
        {"1990 即位礼", date(1990, 11, 12), kOneOff, "即位礼正殿の儀"},
        {"1993 royal wedding", date(1993, 6, 9), kOneOff, "皇太子徳仁親王の結婚の儀"},
        {"1996 first 海の日", date(1996, 7, 20), kStatutory, "海の日"},
        {"1999 成人の日 on 1/15", date(1999, 1, 15), kStatutory, "成人の日"},
        {"2000 成人の日 2nd Monday", date(2000, 1, 10), kStatutory, "成人の日"},
        // From 2007 a substitute skips following holidays.
        {"2007 昭和の日", date(2007, 4, 29), kStatutory, "昭和の日"},
        {"2008 Sunday みどりの日", date(2008, 5, 6), kSubstitute, "みどりの日"},
        {"2009 Sunday 憲法記念日", date(2009, 5, 6), kSubstitute, "憲法記念日"},
        {"2009 September sandwich", date(2009, 9, 22), kCitizens, "国民の休日"},
        {"2016 first 山の日", date(2016, 8, 11), kStatutory, "山の日"},
        {"2018 last 12/23", date(2018, 12, 24), kSubstitute, "天皇誕生日"},
        // 2019: the accession, two sandwiched days, no 天皇誕生日.
        {"2019 4/30 sandwiched", date(2019, 4, 30), kCitizens, "国民の休日"},
        {"2019 accession", date(2019, 5, 1), kOneOff, "天皇の即位の日"},
        {"2019 5/2 sandwiched", date(2019, 5, 2), kCitizens, "国民の休日"},
        {"2019 5/6 substitute", date(2019, 5, 6), kSubstitute, "こどもの日"},
        {"2019 即位礼", date(2019, 10, 22), kOneOff, "即位礼正殿の儀"},
        {"2019 no 12/23", date(2019, 12, 23), kNone, ""},
        {"2019 last 体育の日", date(2019, 10, 14), kStatutory, "体育の日"},
        {"2020 first 2/23", date(2020, 2, 23), kStatutory, "天皇誕生日"},
        // 2020 and 2021: days moved for the Olympic Games.
        {"2020 no 3rd Monday 海の日", date(2020, 7, 20), kNone, ""},
        {"2020 海の日 moved", date(2020, 7, 23), kOneOff, "海の日"},
        {"2020 スポーツの日 moved", date(2020, 7, 24), kOneOff, "スポーツの日"},
        {"2020 山の日 moved", date(2020, 8, 10), kOneOff, "山の日"},
        {"2020 no 8/11", date(2020, 8, 11), kNone, ""},
        {"2020 no October holiday", date(2020, 10, 12), kNone, ""},
        {"2021 no 3rd Monday 海の日", date(2021, 7, 19), kNone, ""},
        {"2021 海の日 moved", date(2021, 7, 22), kOneOff, "海の日"},
        {"2021 スポーツの日 moved", date(2021, 7, 23), kOneOff, "スポーツの日"},
        {"2021 山の日 on a Sunday", date(2021, 8, 8), kOneOff, "山の日"},
        {"2021 its substitute", date(2021, 8, 9), kSubstitute, "山の日"},
        {"2021 no 8/11", date(2021, 8, 11), kNone, ""},
        {"2021 no October holiday", date(2021, 10, 11), kNone, ""},
        {"2022 スポーツの日", date(2022, 10, 10), kStatutory, "スポーツの日"},
        {"2026 September sandwich", date(2026, 9, 22), kCitizens, "国民の休日"},
        // After the published lists: today's rules and the formula.
        {"2100 春分の日", date(2100, 3, 20), kStatutory, "春分の日"},
        {"2200 元日", date(2200, 1, 1), kStatutory, "元日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto h = enacted_holiday_on(sys_days{c.date});
        ASSERT_EQ(h.has_value(), c.kind.has_value()) << iso(c.date);
        if (!h) continue;
        EXPECT_EQ(h->date, c.date);
        EXPECT_EQ(h->kind, *c.kind);
        EXPECT_EQ(h->name, c.name);
    }
}

TEST(HolidayRecords, NoneBeforeTheLaw) {
    EXPECT_TRUE(enacted_holidays(1873).empty());
    EXPECT_TRUE(enacted_holidays(1947).empty());
    std::vector<std::string> dates;
    for (const auto& h : enacted_holidays(1948)) dates.push_back(iso(h.date));
    EXPECT_EQ(dates, (std::vector<std::string>{"1948-09-23", "1948-11-03", "1948-11-23"}));
}

// The formula keeps the equinox days with the seasons far past its published
// range, where the Gregorian calendar skips the leap days of 2100, 2200, 2300:
// 春分の日 falls on 3/19 only in 2092 and 2096.
TEST(HolidayRecords, EquinoxDaysStayWithTheSeasons) {
    std::vector<int> spring_on_19th;
    for (int y = 1948; y <= 2300; ++y) {
        SCOPED_TRACE(y);
        const unsigned spring{enacted_vernal_equinox(y).day()};
        const unsigned autumn{enacted_autumnal_equinox(y).day()};
        EXPECT_TRUE(spring >= 19 && spring <= 21) << spring;
        EXPECT_TRUE(autumn >= 22 && autumn <= 24) << autumn;
        if (spring == 19) spring_on_19th.push_back(y);
    }
    EXPECT_EQ(spring_on_19th, (std::vector<int>{2092, 2096}));
}

// Each year's list is in order, without repeats and well inside its fixed
// capacity.
TEST(EnactedHolidays, YearListsAreSortedAndBounded) {
    for (int y = 1940; y <= 2300; ++y) {
        SCOPED_TRACE(y);
        const EnactedYear list = enacted_holidays(y);
        ASSERT_LT(list.size(), EnactedYear::kCapacity);
        for (std::size_t i = 1; i < list.size(); ++i) EXPECT_LT(sys_days{list[i - 1].date}, sys_days{list[i].date});
    }
}

}  // namespace
}  // namespace parubo
