// The equinoxes by astronomy: every instant of 1900-2199 against an
// independent library (PyEphem, in a fixture), the published equinox days,
// and the four years after 2100 where the approximation formula is wrong.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/enacted_holidays.h"
#include "calendar/equinox.h"
#include "test_support.h"

namespace parubo {
namespace {

using namespace std::chrono;
using testing::ymd;

std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(__FILE__).parent_path() / "data" / name;
}

Equinox equinox_of_month(int month) { return month == 3 ? Equinox::march : Equinox::september; }

// PyEphem and this algorithm differ by about a minute at most (Delta T far
// from today is itself uncertain by more).
constexpr seconds kTolerance{90};

TEST(Equinox, AgreesWithAnIndependentLibraryFrom1900To2199) {
    std::ifstream in(fixture("equinoxes_ephem_1900_2199.tsv"));
    ASSERT_TRUE(in) << "fixture missing";
    std::string line;
    int count = 0;
    seconds largest{0};
    while (std::getline(in, line)) {
        if (line.starts_with('#')) continue;
        int year = 0, month = 0, y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d %d %d-%d-%d %d:%d:%d", &year, &month, &y, &mo, &d, &h, &mi, &s), 8)
            << line;
        const sys_seconds reference_jst =
            sys_days{ymd(y, static_cast<unsigned>(mo), static_cast<unsigned>(d))} + hours{h} + minutes{mi} + seconds{s};
        const auto ours = equinox_instant(year, equinox_of_month(month));
        ASSERT_TRUE(ours) << year;
        const seconds difference = abs(*ours + hours{9} - reference_jst);
        largest = std::max(largest, difference);
        EXPECT_LE(difference, kTolerance) << line;

        // The day in Japan is the library's day wherever its instant is not
        // within the tolerance of midnight.
        const auto japan = equinox_in_japan(year, equinox_of_month(month));
        const seconds after_midnight = reference_jst - floor<days>(reference_jst);
        if (after_midnight > kTolerance && after_midnight < days{1} - kTolerance) {
            EXPECT_EQ(japan->day, Date{floor<days>(reference_jst)}) << line;
        }
        ++count;
    }
    EXPECT_EQ(count, 600);
    ::testing::Test::RecordProperty("largest_difference_seconds", static_cast<int>(largest.count()));
}

// The equinox days of the national holidays as published (春分の日 and
// 秋分の日 of the holiday fixture) are the astronomical days.
TEST(Equinox, GivesThePublishedEquinoxDays) {
    std::ifstream in(fixture("holidays_jp_1970_2050.tsv"));
    ASSERT_TRUE(in);
    std::string line;
    int count = 0;
    while (std::getline(in, line)) {
        const bool spring = line.ends_with("\t春分の日");
        if (!spring && !line.ends_with("\t秋分の日")) continue;
        int y = 0, m = 0, d = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%d-%d-%d", &y, &m, &d), 3) << line;
        const auto japan = equinox_in_japan(y, spring ? Equinox::march : Equinox::september);
        ASSERT_TRUE(japan);
        EXPECT_EQ(japan->day, ymd(y, static_cast<unsigned>(m), static_cast<unsigned>(d))) << line;
        ++count;
    }
    EXPECT_EQ(count, 2 * (2050 - 1970 + 1));
}

// The approximation formula, computed apart from
// astronomy, gives the same days in every year of 1900-2199 but the four
// named in the next test.
TEST(Equinox, DiffersFromTheApproximationFormulaInFourYearsOnly) {
    std::vector<std::string> differing;
    for (int y = kFirstEquinoxYear; y <= kLastEquinoxYear; ++y) {
        if (equinox_in_japan(y, Equinox::march)->day != approximate_vernal_equinox(y)) {
            differing.push_back(std::to_string(y) + " March");
        }
        if (equinox_in_japan(y, Equinox::september)->day != approximate_autumnal_equinox(y)) {
            differing.push_back(std::to_string(y) + " September");
        }
    }
    EXPECT_EQ(differing, (std::vector<std::string>{"2107 September", "2154 March", "2169 September", "2187 March"}));
}

TEST(Equinox, TheYearsTheFormulaGetsWrongAndTheRange) {
    const struct {
        int year;
        Equinox which;
        Date day;
    } cases[] = {
        {2107, Equinox::september, ymd(2107, 9, 23)},  // 23:36; the formula gives 9/24
        {2154, Equinox::march, ymd(2154, 3, 21)},      // the formula gives 3/20
        {2169, Equinox::september, ymd(2169, 9, 22)},  // the formula gives 9/23
        {2187, Equinox::march, ymd(2187, 3, 21)},      // the formula gives 3/20
    };
    for (const auto& c : cases) EXPECT_EQ(equinox_in_japan(c.year, c.which)->day, c.day) << c.year;
    const auto y2107 = equinox_in_japan(2107, Equinox::september);
    EXPECT_EQ(y2107->minutes_after_midnight, 23 * 60 + 36);

    EXPECT_FALSE(equinox_instant(kFirstEquinoxYear - 1, Equinox::march));
    EXPECT_FALSE(equinox_in_japan(kLastEquinoxYear + 1, Equinox::september));
    EXPECT_TRUE(equinox_in_japan(kFirstEquinoxYear, Equinox::march));
    EXPECT_TRUE(equinox_in_japan(kLastEquinoxYear, Equinox::september));
}

}  // namespace
}  // namespace parubo
