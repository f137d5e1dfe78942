#include "resolution.h"

#include <algorithm>

namespace parubo {

namespace {

// Days examined before the current date, so that a Sunday holiday just before
// it still gives its substitute holiday. Two weeks reach back further than any
// run of non-business days.
constexpr int kLookBackDays = 14;
constexpr int kExaminedDays = kLookBackDays + kWorkDays;

constexpr int kSaturdayWeight = 1;
constexpr int kSundayWeight = 3;
constexpr int kNewYearWeight = 5;
constexpr int kHolidayWeight = 7;
constexpr int kSubstituteWeight = 9;
constexpr int kSundayHolidayTotal = kSundayWeight + kHolidayWeight;

constexpr std::string_view kNewYearText = "正月休日";

// The holiday slots the resolution consults, as dates.
constexpr int kFirstHolidaySlot = 1;
constexpr int kLastHolidaySlot = 17;

struct ExaminedDay {
    DayRecord record;
    std::string_view substitute_for;  // name of the Sunday holiday it stands in for
};

void classify(const Module1& m, const std::array<std::optional<Date>, kHolidaySlots>& holidays,
              ExaminedDay& day) {
    DayRecord& r = day.record;
    const int weekday = weekday_number(r.date);
    if (value_of(m.DOYOU) == kSaturdayBit && weekday == 7) r.saturday = kSaturdayWeight;
    if (value_of(m.NICHIYOU) == kSundayBit && weekday == 1) r.sunday = kSundayWeight;
    if (value_of(m.SHOGATSU) == kNewYearBit && static_cast<unsigned>(r.date.month()) == 1 &&
        static_cast<unsigned>(r.date.day()) <= 3) {
        r.new_year = kNewYearWeight;
        r.holiday_name = kNewYearText;
    }
    if (value_of(m.SHUKUJITSU) == kHolidayBit && m.SHUKUMEI) {
        // Every slot is tried; a later match overwrites an earlier name.
        for (int slot = kFirstHolidaySlot; slot <= kLastHolidaySlot; ++slot) {
            if (holidays[slot] && *holidays[slot] == r.date) {
                r.holiday = kHolidayWeight;
                r.holiday_name = (*m.SHUKUMEI)[slot].value_or(std::string_view{});
            }
        }
    }
    r.total = r.saturday + r.sunday + r.new_year + r.holiday;
}

std::string reason_text(const ExaminedDay& day) {
    const DayRecord& r = day.record;
    if (r.new_year != 0) return std::string(kNewYearText);
    switch (r.total) {
        case kSaturdayWeight: return "土曜日";
        case kSundayWeight: return "日曜日";
        case kHolidayWeight: return std::string(r.holiday_name);
        case kSaturdayWeight + kHolidayWeight: return "土曜日／" + std::string(r.holiday_name);
        case kSundayHolidayTotal: return "日曜日／" + std::string(r.holiday_name);
        case kSubstituteWeight: return "日曜日＋" + std::string(day.substitute_for) + "の振替休日";
        default: return {};
    }
}

}  // namespace

void set_result_pattern(Module1& m) {
    const int display = value_of(m.NENHYOJI);
    if (display == kWesternYears) m.HYOJIFMT = DisplayPattern::Slashed;
    if (display == kEraYears) m.HYOJIFMT = DisplayPattern::Era;
}

std::string result_date_text(const Module1& m, Date d) {
    if (value_of(m.NENHYOJI) == kEraYears && d >= kFirstReiwaDay) return reiwa_text(d);
    return format_date(d, m.HYOJIFMT);
}

ResultLabels KEISAN(Module1& m) {
    ResultLabels labels;
    const auto start = parse_canonical(m.NENGAPPI);
    if (!start) return labels;  // callers never resolve without a current date

    std::array<std::optional<Date>, kHolidaySlots> holidays{};
    if (m.SHUKUBI) {
        for (int slot = kFirstHolidaySlot; slot <= kLastHolidaySlot; ++slot) {
            if (const auto& text = (*m.SHUKUBI)[slot]) holidays[slot] = parse_canonical(*text);
        }
    }

    // Days and classes, from two weeks before the current date.
    std::array<ExaminedDay, kExaminedDays> days{};
    for (int k = 0; k < kExaminedDays; ++k) {
        days[k].record.date = add_days(*start, k - kLookBackDays);
        days[k].record.weekday = weekday_name(days[k].record.date);
        classify(m, holidays, days[k]);
    }

    // Substitute holidays: each Sunday holiday, in order, takes the first
    // business day from itself on.
    for (int i = 0; i < kExaminedDays; ++i) {
        if (days[i].record.total != kSundayHolidayTotal) continue;
        for (int j = i; j < kExaminedDays; ++j) {
            if (days[j].record.total == 0) {
                days[j].record.substitute = kSubstituteWeight;
                days[j].record.total = kSubstituteWeight;
                days[j].substitute_for = days[i].record.holiday_name;
                break;
            }
        }
    }

    WorkTable& table = m.KEISANHYO.emplace();
    for (int k = 0; k < kWorkDays; ++k) {
        ExaminedDay& day = days[kLookBackDays + k];
        day.record.reason = reason_text(day);
        table[k] = std::move(day.record);
    }

    const auto business_day =
        std::find_if(table.begin(), table.end(), [](const DayRecord& r) { return r.total == 0; });
    const bool found = business_day != table.end();
    if (found) {
        m.ZURENISSU = static_cast<int>(business_day - table.begin());
        m.KAKUTEIBI = business_day->date;
        m.KAKUTEIYOUBI = business_day->weekday;
    }

    set_result_pattern(m);

    // No business day among the fifteen days cannot happen under the holiday
    // rules; then the first five days are listed and no payment day is shown.
    const int lines = found ? std::min(m.ZURENISSU, kReasonLines) : kReasonLines;
    for (int k = 0; k < lines; ++k) {
        labels.reasons[k] = result_date_text(m, table[k].date) + "は " + table[k].reason;
    }
    if (found) {
        const Date payday = *m.KAKUTEIBI;
        if (value_of(m.NENHYOJI) == kEraYears && payday >= kFirstReiwaDay) {
            labels.label3 = " " + reiwa_text(payday);
        } else {
            labels.label3 = "　" + format_date(payday, m.HYOJIFMT);
        }
        labels.label4 = std::string(m.KAKUTEIYOUBI);
    }
    return labels;
}

}  // namespace parubo
