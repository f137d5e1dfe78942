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

// A holiday slot whose date falls among the examined days.
struct NearbyHoliday {
    Date date;
    std::string_view name;
};

struct NearbyHolidays {
    std::array<NearbyHoliday, kLastHolidaySlot> items{};
    int count = 0;
};

// The table's holidays among the examined days, in slot order, so that a later
// slot still overwrites the name of an earlier one on the same day.
NearbyHolidays holidays_between(const Module1& m, Date first, Date last) {
    NearbyHolidays nearby;
    if (!m.SHUKUBI || !m.SHUKUMEI) return nearby;
    for (int slot = kFirstHolidaySlot; slot <= kLastHolidaySlot; ++slot) {
        const auto& date = (*m.SHUKUBI)[slot];
        if (!date || *date < first || *date > last) continue;  // an empty slot matches no day
        nearby.items[nearby.count++] = {*date, (*m.SHUKUMEI)[slot].value_or(std::string_view{})};
    }
    return nearby;
}

void classify(const Module1& m, const NearbyHolidays& holidays, DayRecord& r) {
    const std::chrono::weekday weekday{std::chrono::sys_days{r.date}};
    if (class_excluded(m, DayClass::Saturday) && weekday == std::chrono::Saturday) r.saturday = kSaturdayWeight;
    if (class_excluded(m, DayClass::Sunday) && weekday == std::chrono::Sunday) r.sunday = kSundayWeight;
    if (class_excluded(m, DayClass::NewYear) && r.date.month() == std::chrono::January &&
        r.date.day() <= std::chrono::day{3}) {
        r.new_year = kNewYearWeight;
        r.holiday_name = kNewYearText;
    }
    if (class_excluded(m, DayClass::Holiday)) {
        for (int i = 0; i < holidays.count; ++i) {
            if (holidays.items[i].date == r.date) {
                r.holiday = kHolidayWeight;
                r.holiday_name = holidays.items[i].name;
            }
        }
    }
    r.total = r.saturday + r.sunday + r.new_year + r.holiday;
}

// Writes the reason of a non-business day into `out`, reusing its storage.
void write_reason(std::string& out, const DayRecord& r) {
    out.clear();
    if (r.new_year != 0) {
        out += kNewYearText;
        return;
    }
    switch (r.total) {
        case kSaturdayWeight: out += "土曜日"; break;
        case kSundayWeight: out += "日曜日"; break;
        case kHolidayWeight: out += r.holiday_name; break;
        case kSaturdayWeight + kHolidayWeight:
            out += "土曜日／";
            out += r.holiday_name;
            break;
        case kSundayHolidayTotal:
            out += "日曜日／";
            out += r.holiday_name;
            break;
        case kSubstituteWeight:
            out += "日曜日＋";
            out += r.substitute_for;
            out += "の振替休日";
            break;
        default: break;
    }
}

// The examined days from `first` on, one after another, with their weekdays.
template <std::size_t N>
void walk_days(Date first, std::array<DayRecord, N>& days) {
    std::chrono::sys_days day{first};
    for (DayRecord& record : days) {
        record.date = Date{day};
        record.weekday = weekday_name(std::chrono::weekday{day});
        day += std::chrono::days{1};
    }
}

}  // namespace

void set_result_pattern(Module1& m) {
    const int display = value_of(m.NENHYOJI);
    if (display == kWesternYears) m.HYOJIFMT = DisplayPattern::Slashed;
    if (display == kEraYears) m.HYOJIFMT = DisplayPattern::Era;
}

bool shown_as_reiwa(const Module1& m, Date d) { return value_of(m.NENHYOJI) == kEraYears && d >= kFirstReiwaDay; }

std::string result_date_text(const Module1& m, Date d) {
    if (shown_as_reiwa(m, d)) return reiwa_text(d);
    return format_date(d, m.HYOJIFMT);
}

ResultLabels KEISAN(Module1& m) {
    ResultLabels labels;
    if (!m.NENGAPPI) return labels;  // callers never resolve without a current date

    // Days and classes, from two weeks before the current date.
    std::array<DayRecord, kExaminedDays> days{};
    walk_days(add_days(*m.NENGAPPI, -kLookBackDays), days);
    const NearbyHolidays holidays = holidays_between(m, days.front().date, days.back().date);
    for (DayRecord& day : days) classify(m, holidays, day);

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

    // The table of the last resolution is refilled rather than rebuilt, so
    // its reason texts keep their storage.
    WorkTable& table = m.KEISANHYO ? *m.KEISANHYO : m.KEISANHYO.emplace();
    for (int k = 0; k < kWorkDays; ++k) {
        DayRecord& record = table[k];
        std::string reason = std::move(record.reason);
        record = days[kLookBackDays + k];
        write_reason(reason, record);
        record.reason = std::move(reason);
    }

    const auto business_day = std::find_if(table.begin(), table.end(), [](const DayRecord& r) { return r.total == 0; });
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
        std::string& line = labels.reasons[k];
        line = result_date_text(m, table[k].date);
        line.reserve(line.size() + 4 + table[k].reason.size());
        line += "は ";
        line += table[k].reason;
    }
    if (found) {
        const Date payday = *m.KAKUTEIBI;
        // The two cases differ in the width of the leading space.
        labels.label3 = shown_as_reiwa(m, payday) ? " " : "　";
        labels.label3 += result_date_text(m, payday);
        labels.label4 = std::string(m.KAKUTEIYOUBI);
    }
    return labels;
}

}  // namespace parubo
