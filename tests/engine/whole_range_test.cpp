// Every day from 1925 to 2117 typed as a date, under each of the sixteen
// combinations of excluded day classes, checked against a calendar model
// computed here from the holiday rules.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "window/date_entry.h"
#include "test_support.h"

namespace parubo {
namespace {

using namespace std::chrono;
using testing::slashed;
using testing::ymd;

constexpr int kFirstTypedYear = 1925;
constexpr int kLastTypedYear = 2117;

// The holidays of one year's table, as day numbers: seventeen slots, the last
// one only from 2016, slot 16 being 1 January of the next year.
std::vector<sys_days> holidays_of(int y) {
    const year yr{y};
    const auto equinox = [y](double constant) {
        const double d = y - 1980;
        return static_cast<unsigned>(std::floor(0.242194 * d + constant - std::floor(d / 4)));
    };
    std::vector<sys_days> h = {
        y >= 2000 ? sys_days{yr / January / Monday[2]} : sys_days{yr / January / 15},
        y >= 2000 ? sys_days{yr / October / Monday[2]} : sys_days{yr / October / 10},
        y >= 2003 ? sys_days{yr / July / Monday[3]} : sys_days{yr / July / 20},
        y >= 2003 ? sys_days{yr / September / Monday[3]} : sys_days{yr / September / 15},
        sys_days{yr / March / day{equinox(20.8431)}},
        sys_days{yr / September / day{equinox(23.2488)}},
        sys_days{yr / January / 1},
        sys_days{yr / February / 11},
        sys_days{yr / April / 29},
        sys_days{yr / May / 3},
        sys_days{yr / May / 4},
        sys_days{yr / May / 5},
        sys_days{yr / November / 3},
        sys_days{yr / November / 23},
        sys_days{yr / February / 23},
        sys_days{(yr + years{1}) / January / 1},
    };
    if (y >= 2016) h.push_back(sys_days{yr / August / 11});
    return h;
}

// The day classes of the resolution, by the settings and one year's table.
class CalendarModel {
public:
    CalendarModel(int mask, const std::vector<sys_days>& holidays)
        : saturday_(mask & kSaturdayBit),
          sunday_(mask & kSundayBit),
          holiday_(mask & kHolidayBit),
          new_year_(mask & kNewYearBit),
          holidays_(holidays) {}

    // Sum of the weights of the excluded classes the day belongs to.
    int class_total(sys_days d) const {
        const weekday wd{d};
        const year_month_day ymd{d};
        int total = 0;
        if (saturday_ && wd == Saturday) total += 1;
        if (sunday_ && wd == Sunday) total += 3;
        if (new_year_ && ymd.month() == January && ymd.day() <= day{3}) total += 5;
        if (holiday_ && is_holiday(d)) total += 7;
        return total;
    }

    // A day of no class that ends a run of non-business days which holds an
    // excluded Sunday holiday (total 10). Two Sunday holidays are never in one run.
    bool is_substitute(sys_days d) const {
        if (class_total(d) != 0) return false;
        for (sys_days e = d - days{1}; class_total(e) != 0; e -= days{1}) {
            if (class_total(e) == 10) return true;
        }
        return false;
    }

    int total(sys_days d) const { return is_substitute(d) ? 9 : class_total(d); }

private:
    bool is_holiday(sys_days d) const {
        for (const auto h : holidays_)
            if (h == d) return true;
        return false;
    }

    bool saturday_, sunday_, holiday_, new_year_;
    const std::vector<sys_days>& holidays_;
};

std::string typed_text(const year_month_day& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02u%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return buf;
}

std::string combination_name(int mask) {
    if (mask == 0) return "NothingExcluded";
    std::string name;
    if (mask & kSaturdayBit) name += "Saturday";
    if (mask & kSundayBit) name += "Sunday";
    if (mask & kHolidayBit) name += "Holiday";
    if (mask & kNewYearBit) name += "NewYear";
    return name;
}

class WholeRange : public ::testing::TestWithParam<int> {};

// Each class is on with its bit value or off with 0; the parameter holds the bits.
TEST_P(WholeRange, EveryTypedDayResolvesToTheFirstBusinessDay) {
    const int mask = GetParam();
    Module1 m = testing::module_with(mask & kSaturdayBit, mask & kSundayBit, mask & kHolidayBit, mask & kNewYearBit);

    int failures = 0;
    const auto fail = [&](sys_days d, const std::string& what) {
        if (++failures <= 10) ADD_FAILURE() << slashed(year_month_day{d}) << ": " << what;
    };

    for (int y = kFirstTypedYear; y <= kLastTypedYear; ++y) {
        const std::vector<sys_days> holidays = holidays_of(y);
        const CalendarModel model(mask, holidays);
        for (sys_days d = sys_days{ymd(y, 1, 1)}; d <= sys_days{ymd(y, 12, 31)}; d += days{1}) {
            EnterOutcome out;
            try {
                out = press_enter(m, typed_text(year_month_day{d}));
            } catch (const std::exception& e) {
                fail(d, std::string("threw ") + e.what());
                continue;
            } catch (...) {
                fail(d, "threw");
                continue;
            }
            if (out.kind != EnterOutcome::Kind::Accepted || !m.KAKUTEIBI || !m.KEISANHYO) {
                fail(d, "not accepted or not resolved");
                continue;
            }
            const sys_days payday{*m.KAKUTEIBI};
            const int skipped = static_cast<int>((payday - d).count());
            if (payday < d) fail(d, "payday before the date");
            if (model.class_total(payday) != 0) fail(d, "payday is in an excluded class");
            if (model.is_substitute(payday)) fail(d, "payday is a substitute holiday");
            for (sys_days e = d; e < payday; e += days{1}) {
                if (model.total(e) == 0) fail(d, "skipped a business day: " + slashed(year_month_day{e}));
            }
            if (m.ZURENISSU != skipped) fail(d, "ZURENISSU " + std::to_string(m.ZURENISSU));

            // The skipped days against the model, day by day.
            const std::vector<DayStatus>& table = m.KEISANHYO->skipped;
            for (std::size_t k = 0; k < table.size(); ++k) {
                const sys_days e = d + days{static_cast<int>(k)};
                if (sys_days{table[k].date} != e || model.total(e) == 0) {
                    fail(d, "skipped day " + std::to_string(k + 1) + " is not closed in the model");
                    break;
                }
            }

            // One reason line per skipped day, each for its own date.
            const auto& reasons = out.accepted->results.reasons;
            int lines = 0;
            for (int k = 0; k < kReasonLines; ++k) {
                if (reasons[k].empty()) continue;
                ++lines;
                if (!reasons[k].starts_with(slashed(year_month_day{d + days{k}}) + "は "))
                    fail(d, "reason line " + std::to_string(k + 1) + " \"" + reasons[k] + "\"");
            }
            if (lines != m.ZURENISSU) fail(d, std::to_string(lines) + " reason lines");
        }
    }
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(AllSixteenCombinations, WholeRange, ::testing::Range(0, 16),
                         [](const ::testing::TestParamInfo<int>& info) { return combination_name(info.param); });

}  // namespace
}  // namespace parubo
