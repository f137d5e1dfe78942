// How long the engine takes to answer one typed date: the Enter algorithm,
// the holiday table of the year (HATABI), the resolution (KEISAN) and the
// texts of every label. Also a month step, which does the same work again,
// one due date in each calendar of parubo-cli, and the business-day
// arithmetic.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "dates/calendar_date.h"
#include "window/date_entry.h"
#include "calendar/business_day_arithmetic.h"
#include "calendar/enacted_calendar.h"
#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "calendar/window_calendar.h"
#include "window/month_stepping.h"
#include "window/settings_procedures.h"
#include "window/show_date.h"

namespace {

using namespace parubo;

// The default settings with the given year display, as a load leaves them.
Module1 settings_loaded(int year_display) {
    Module1 m;
    static_cast<Settings&>(m) = default_settings();
    m.NENHYOJI = year_display;
    set_pattern_after_load(m);
    return m;
}

// Every 7th day from 1925 to 2117 as typed text, so the loop visits all
// weekdays, holiday seasons and years instead of one cached answer.
std::vector<std::string> typed_dates(bool era_letters) {
    std::vector<std::string> out;
    Date d = *make_date(1925, 1, 1);
    const Date last = *make_date(2117, 12, 31);
    const Date first_reiwa = kFirstReiwaDay;
    for (; d <= last; d = add_days(d, 7)) {
        const int y = static_cast<int>(d.year());
        const unsigned mo = static_cast<unsigned>(d.month());
        const unsigned dd = static_cast<unsigned>(d.day());
        char buffer[16];
        if (era_letters && d >= first_reiwa) {
            std::snprintf(buffer, sizeof buffer, "R%02d%02u%02u", y - 2018, mo, dd);
        } else if (era_letters && y >= 1989 && d < first_reiwa) {
            std::snprintf(buffer, sizeof buffer, "H%02d%02u%02u", y - 1988, mo, dd);
        } else if (era_letters && y >= 1926 && y <= 2024) {
            std::snprintf(buffer, sizeof buffer, "S%02d%02u%02u", y - 1925, mo, dd);
        } else {
            std::snprintf(buffer, sizeof buffer, "%04d%02u%02u", y, mo, dd);
        }
        out.emplace_back(buffer);
    }
    return out;
}

void run_enter(benchmark::State& state, int year_display, bool era_letters) {
    Module1 m = settings_loaded(year_display);
    const std::vector<std::string> dates = typed_dates(era_letters);
    std::size_t i = 0;
    for (auto _ : state) {
        EnterOutcome outcome = press_enter(m, dates[i]);
        benchmark::DoNotOptimize(outcome);
        if (++i == dates.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// Western digits, Western display: the common case.
void BM_EnterWestern(benchmark::State& state) { run_enter(state, kWesternYears, false); }
// Era letters with era display: the longest label texts.
void BM_EnterEra(benchmark::State& state) { run_enter(state, kEraYears, true); }

// A rejected entry: the message path must not cost more than an answer.
void BM_EnterRejected(benchmark::State& state) {
    Module1 m = settings_loaded(kWesternYears);
    for (auto _ : state) {
        EnterOutcome outcome = press_enter(m, "20190229");
        benchmark::DoNotOptimize(outcome);
    }
}

// One resolution alone: a date made current, HATABI, KEISAN and every label,
// without the typed text's checks.
void BM_ShowDate(benchmark::State& state) {
    Module1 m = settings_loaded(kWesternYears);
    std::vector<Date> dates;
    for (Date d = *make_date(1925, 1, 1); d <= *make_date(2117, 12, 31); d = add_days(d, 7)) dates.push_back(d);
    std::size_t i = 0;
    for (auto _ : state) {
        ShownDate shown = show_date(m, dates[i]);
        benchmark::DoNotOptimize(shown);
        if (++i == dates.size()) i = 0;
    }
}

// ▲翌月同日 over and over from one typed date.
void BM_StepMonth(benchmark::State& state) {
    Module1 m = settings_loaded(kWesternYears);
    press_enter(m, "19250131");
    int steps = 0;
    for (auto _ : state) {
        auto stepped = step_month(m, StepDirection::Forward);
        benchmark::DoNotOptimize(stepped);
        if (++steps == 12 * 190) {  // stay within 1925..2117
            state.PauseTiming();
            press_enter(m, "19250131");
            steps = 0;
            state.ResumeTiming();
        }
    }
}

// One due date in a calendar, as parubo-cli resolves it after reading the
// date: the walk to the business day, forward or back, and a reason line
// for every day passed over. Every 7th day of 1925-2117, as above.
std::vector<Date> every_seventh_day() {
    std::vector<Date> dates;
    for (Date d = *make_date(1925, 1, 1); d <= *make_date(2117, 12, 31); d = add_days(d, 7)) dates.push_back(d);
    return dates;
}

template <typename CalendarFor>
void run_resolution(benchmark::State& state, Roll roll, CalendarFor calendar_for) {
    const DateStyle style{DisplayPattern::Slashed, false};
    const std::vector<Date> dates = every_seventh_day();
    Resolution resolution;
    std::vector<std::string> lines(16);
    std::size_t i = 0;
    for (auto _ : state) {
        resolve(dates[i], calendar_for(dates[i]), roll, resolution);
        if (lines.size() < resolution.skipped.size()) lines.resize(resolution.skipped.size());
        for (std::size_t k = 0; k < resolution.skipped.size(); ++k) lines[k] = reason_line(style, resolution.skipped[k]);
        benchmark::DoNotOptimize(resolution);
        benchmark::DoNotOptimize(lines.data());
        if (++i == dates.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

// The bank calendar (the enacted holidays, every class and 31 December).
void run_bank(benchmark::State& state, Roll roll) {
    const EnactedCalendar bank = bank_calendar();
    run_resolution(state, roll, [&](Date) -> const Calendar& { return bank; });
}
void BM_BankNext(benchmark::State& state) { run_bank(state, Roll::next); }
void BM_BankPrevious(benchmark::State& state) { run_bank(state, Roll::previous); }

// The law calendar with the default classes (no year end).
void BM_LawNext(benchmark::State& state) {
    const EnactedCalendar law(kAllClassesClosed, false);
    run_resolution(state, Roll::next, [&](Date) -> const Calendar& { return law; });
}

// The window's calendar, its table built for each date's year as the
// window does.
void BM_WindowCalendarNext(benchmark::State& state) {
    std::optional<WindowCalendar> window;
    run_resolution(state, Roll::next, [&](Date d) -> const Calendar& {
        window.emplace(window_holidays(static_cast<int>(d.year())), kAllClassesClosed);
        return *window;
    });
}

// The business-day arithmetic in the bank calendar. Items are the days
// walked, so the time per item is the time per day walked.

// N business days on (and back) from every 7th day, N from the benchmark's
// argument; the closed days passed are kept with their reasons.
void BM_BankBusinessDays(benchmark::State& state) {
    const EnactedCalendar bank = bank_calendar();
    const std::vector<Date> dates = every_seventh_day();
    const int n = static_cast<int>(state.range(0));
    Resolution resolution;
    std::size_t i = 0;
    std::int64_t days = 0;
    for (auto _ : state) {
        const Date from = dates[i];
        business_days_on(from, (i & 1) ? -n : n, bank, Roll::next, resolution);
        benchmark::DoNotOptimize(resolution);
        days += std::abs((std::chrono::sys_days(*resolution.payday) - std::chrono::sys_days(from)).count());
        if (++i == dates.size()) i = 0;
    }
    state.SetItemsProcessed(days);
}

// The business days from every 7th day to the day the argument's number of
// days later, with the closed days and the count by kind.
void BM_BankCountBusinessDays(benchmark::State& state) {
    const EnactedCalendar bank = bank_calendar();
    const std::vector<Date> dates = every_seventh_day();
    const int span = static_cast<int>(state.range(0));
    BusinessDayCount count;
    std::size_t i = 0;
    for (auto _ : state) {
        count_business_days(dates[i], add_days(dates[i], span - 1), bank, count);
        benchmark::DoNotOptimize(count);
        if (++i == dates.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations() * span);
}

// The last business day of the month of every 7th day.
void BM_BankNthBusinessDay(benchmark::State& state) {
    const EnactedCalendar bank = bank_calendar();
    const std::vector<Date> dates = every_seventh_day();
    const int n = static_cast<int>(state.range(0));
    NthBusinessDay nth;
    std::size_t i = 0;
    std::int64_t days = 0;
    for (auto _ : state) {
        nth_business_day(dates[i], n, bank, nth);
        benchmark::DoNotOptimize(nth);
        const Date start = n > 0 ? first_of_month(dates[i]) : last_of_month(dates[i]);
        days += 1 + std::abs((std::chrono::sys_days(*nth.day) - std::chrono::sys_days(start)).count());
        if (++i == dates.size()) i = 0;
    }
    state.SetItemsProcessed(days);
}

BENCHMARK(BM_EnterWestern);
BENCHMARK(BM_EnterEra);
BENCHMARK(BM_EnterRejected);
BENCHMARK(BM_ShowDate);
BENCHMARK(BM_StepMonth);
BENCHMARK(BM_BankNext);
BENCHMARK(BM_BankPrevious);
BENCHMARK(BM_LawNext);
BENCHMARK(BM_WindowCalendarNext);
BENCHMARK(BM_BankBusinessDays)->Arg(3)->Arg(20)->Arg(250);
BENCHMARK(BM_BankCountBusinessDays)->Arg(31)->Arg(366)->Arg(36525);
BENCHMARK(BM_BankNthBusinessDay)->Arg(5)->Arg(-1);

}  // namespace

BENCHMARK_MAIN();
