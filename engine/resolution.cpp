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

using std::chrono::sys_days;

// One examined day: its classes, before the reason text is written.
struct ExaminedDay {
    sys_days day{};
    std::chrono::weekday weekday{};
    Date date{};
    int saturday = 0, sunday = 0, new_year = 0, holiday = 0, substitute = 0, total = 0;
    std::string_view holiday_name;
    std::string_view substitute_for;  // name of the Sunday holiday it stands in for
};

// A holiday slot whose date falls among the examined days.
struct NearbyHoliday {
    sys_days day;
    std::string_view name;
};

struct NearbyHolidays {
    std::array<NearbyHoliday, kLastHolidaySlot> items{};
    int count = 0;
};

// The table's holidays among the examined days, in slot order, so that a later
// slot still overwrites the name of an earlier one on the same day.
NearbyHolidays holidays_between(const Module1& m, sys_days first, sys_days last) {
    NearbyHolidays nearby;
    if (!m.SHUKUBI || !m.SHUKUMEI) return nearby;
    // Canonical texts sort as their dates do, so most slots are passed over
    // by comparing texts, without reading them as dates.
    const std::string first_text = canonical_text(Date{first});
    const std::string last_text = canonical_text(Date{last});
    for (int slot = kFirstHolidaySlot; slot <= kLastHolidaySlot; ++slot) {
        const auto& text = (*m.SHUKUBI)[slot];
        if (!text || *text < first_text || *text > last_text) continue;  // an empty slot matches no day
        const auto date = parse_canonical(*text);
        if (!date) continue;
        const sys_days day{*date};
        if (day < first || day > last) continue;
        nearby.items[nearby.count++] = {day, (*m.SHUKUMEI)[slot].value_or(std::string_view{})};
    }
    return nearby;
}

void classify(const Module1& m, const NearbyHolidays& holidays, ExaminedDay& r) {
    r.date = Date{r.day};
    r.weekday = std::chrono::weekday{r.day};
    if (value_of(m.DOYOU) == kSaturdayBit && r.weekday == std::chrono::Saturday) r.saturday = kSaturdayWeight;
    if (value_of(m.NICHIYOU) == kSundayBit && r.weekday == std::chrono::Sunday) r.sunday = kSundayWeight;
    if (value_of(m.SHOGATSU) == kNewYearBit && r.date.month() == std::chrono::January &&
        r.date.day() <= std::chrono::day{3}) {
        r.new_year = kNewYearWeight;
        r.holiday_name = kNewYearText;
    }
    if (value_of(m.SHUKUJITSU) == kHolidayBit) {
        for (int i = 0; i < holidays.count; ++i) {
            if (holidays.items[i].day == r.day) {
                r.holiday = kHolidayWeight;
                r.holiday_name = holidays.items[i].name;
            }
        }
    }
    r.total = r.saturday + r.sunday + r.new_year + r.holiday;
}

std::string reason_text(const ExaminedDay& r) {
    if (r.new_year != 0) return std::string(kNewYearText);
    switch (r.total) {
        case kSaturdayWeight: return "土曜日";
        case kSundayWeight: return "日曜日";
        case kHolidayWeight: return std::string(r.holiday_name);
        case kSaturdayWeight + kHolidayWeight: return "土曜日／" + std::string(r.holiday_name);
        case kSundayHolidayTotal: return "日曜日／" + std::string(r.holiday_name);
        case kSubstituteWeight: return "日曜日＋" + std::string(r.substitute_for) + "の振替休日";
        default: return {};
    }
}

DayRecord work_record(const ExaminedDay& r) {
    DayRecord record;
    record.date = r.date;
    record.weekday = weekday_name(r.weekday);
    record.saturday = r.saturday;
    record.sunday = r.sunday;
    record.new_year = r.new_year;
    record.holiday = r.holiday;
    record.holiday_name = r.holiday_name;
    record.substitute = r.substitute;
    record.total = r.total;
    if (r.total != 0) record.reason = reason_text(r);
    return record;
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

    // Days and classes, from two weeks before the current date.
    const sys_days first = sys_days{*start} - std::chrono::days{kLookBackDays};
    const NearbyHolidays holidays = holidays_between(m, first, first + std::chrono::days{kExaminedDays - 1});
    std::array<ExaminedDay, kExaminedDays> days{};
    for (int k = 0; k < kExaminedDays; ++k) {
        days[k].day = first + std::chrono::days{k};
        classify(m, holidays, days[k]);
    }

    // Substitute holidays: each Sunday holiday, in order, takes the first
    // business day from itself on.
    for (int i = 0; i < kExaminedDays; ++i) {
        if (days[i].total != kSundayHolidayTotal) continue;
        for (int j = i; j < kExaminedDays; ++j) {
            if (days[j].total == 0) {
                days[j].substitute = kSubstituteWeight;
                days[j].total = kSubstituteWeight;
                days[j].substitute_for = days[i].holiday_name;
                break;
            }
        }
    }

    WorkTable& table = m.KEISANHYO.emplace();
    for (int k = 0; k < kWorkDays; ++k) table[k] = work_record(days[kLookBackDays + k]);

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
