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

// A date as the number yyyymmdd: holiday dates and examined days are matched
// by comparing these, which sort as the dates do.
int date_key(int y, int m, int d) { return y * 10000 + m * 100 + d; }

// The number of a canonical "yyyy/mm/dd" text; 0 for any other text and for
// years outside the calendar's range (no examined day has such a number).
int date_key(std::string_view text) {
    if (text.size() != 10 || text[4] != '/' || text[7] != '/') return 0;
    unsigned digits[8];
    unsigned any_non_digit = 0;
    constexpr std::size_t kDigitAt[8] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (int i = 0; i < 8; ++i) {
        digits[i] = static_cast<unsigned char>(text[kDigitAt[i]]) - unsigned{'0'};
        any_non_digit |= digits[i] > 9 ? 1u : 0u;
    }
    if (any_non_digit != 0) return 0;
    const int year = static_cast<int>(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3]);
    if (year < kFirstYear || year > kLastYear) return 0;
    return date_key(year, static_cast<int>(digits[4] * 10 + digits[5]), static_cast<int>(digits[6] * 10 + digits[7]));
}

// One examined day: its classes, before the reason text is written.
struct ExaminedDay {
    Date date{};
    int key = 0;
    unsigned weekday = 0;  // 0 Sunday .. 6 Saturday
    int saturday = 0, sunday = 0, new_year = 0, holiday = 0, substitute = 0, total = 0;
    std::string_view holiday_name;
    std::string_view substitute_for;  // name of the Sunday holiday it stands in for
};

// A holiday slot whose date falls among the examined days.
struct NearbyHoliday {
    int key;
    std::string_view name;
};

struct NearbyHolidays {
    std::array<NearbyHoliday, kLastHolidaySlot> items{};
    int count = 0;
};

// The table's holidays among the examined days, in slot order, so that a later
// slot still overwrites the name of an earlier one on the same day. A text that
// is no real day matches no examined day and needs no check of its own.
NearbyHolidays holidays_between(const Module1& m, int first_key, int last_key) {
    NearbyHolidays nearby;
    if (!m.SHUKUBI || !m.SHUKUMEI) return nearby;
    for (int slot = kFirstHolidaySlot; slot <= kLastHolidaySlot; ++slot) {
        const auto& text = (*m.SHUKUBI)[slot];
        if (!text) continue;  // an empty slot matches no day
        const int key = date_key(*text);
        if (key < first_key || key > last_key) continue;
        nearby.items[nearby.count++] = {key, (*m.SHUKUMEI)[slot].value_or(std::string_view{})};
    }
    return nearby;
}

constexpr unsigned kSundayIndex = 0;
constexpr unsigned kSaturdayIndex = 6;

void classify(const Module1& m, const NearbyHolidays& holidays, ExaminedDay& r) {
    if (class_excluded(m, DayClass::Saturday) && r.weekday == kSaturdayIndex) r.saturday = kSaturdayWeight;
    if (class_excluded(m, DayClass::Sunday) && r.weekday == kSundayIndex) r.sunday = kSundayWeight;
    if (class_excluded(m, DayClass::NewYear) && r.date.month() == std::chrono::January &&
        r.date.day() <= std::chrono::day{3}) {
        r.new_year = kNewYearWeight;
        r.holiday_name = kNewYearText;
    }
    if (class_excluded(m, DayClass::Holiday)) {
        for (int i = 0; i < holidays.count; ++i) {
            if (holidays.items[i].key == r.key) {
                r.holiday = kHolidayWeight;
                r.holiday_name = holidays.items[i].name;
            }
        }
    }
    r.total = r.saturday + r.sunday + r.new_year + r.holiday;
}

// Writes the reason of a non-business day into `out`, reusing its storage.
void write_reason(std::string& out, const ExaminedDay& r) {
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

void fill_record(DayRecord& record, const ExaminedDay& r) {
    record.date = r.date;
    record.weekday = weekday_name(std::chrono::weekday{r.weekday});
    record.saturday = r.saturday;
    record.sunday = r.sunday;
    record.new_year = r.new_year;
    record.holiday = r.holiday;
    record.holiday_name = r.holiday_name;
    record.substitute = r.substitute;
    record.total = r.total;
    write_reason(record.reason, r);
}

// The examined days from `first` on, one after another: dates are counted up
// by hand, which costs far less than converting each from a day count.
void walk_days(Date first, std::array<ExaminedDay, kExaminedDays>& days) {
    using namespace std::chrono;
    int y = static_cast<int>(first.year());
    unsigned mo = static_cast<unsigned>(first.month());
    unsigned d = static_cast<unsigned>(first.day());
    unsigned month_length = static_cast<unsigned>(year_month_day_last{year{y}, month_day_last{month{mo}}}.day());
    unsigned wd = weekday{sys_days{first}}.c_encoding();
    for (ExaminedDay& day : days) {
        day.date = Date{year{y}, month{mo}, std::chrono::day{d}};
        day.key = date_key(y, static_cast<int>(mo), static_cast<int>(d));
        day.weekday = wd;
        wd = wd == kSaturdayIndex ? kSundayIndex : wd + 1;
        if (++d > month_length) {
            d = 1;
            if (++mo > 12) {
                mo = 1;
                ++y;
            }
            month_length = static_cast<unsigned>(year_month_day_last{year{y}, month_day_last{month{mo}}}.day());
        }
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

    // Days and classes, from two weeks before the current date.
    std::array<ExaminedDay, kExaminedDays> days{};
    walk_days(add_days(*start, -kLookBackDays), days);
    const NearbyHolidays holidays = holidays_between(m, days.front().key, days.back().key);
    for (ExaminedDay& day : days) classify(m, holidays, day);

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
    for (int k = 0; k < kWorkDays; ++k) fill_record(table[k], days[kLookBackDays + k]);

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
        const bool reiwa = value_of(m.NENHYOJI) == kEraYears && payday >= kFirstReiwaDay;
        labels.label3 = reiwa ? " " : "　";
        labels.label3 += reiwa ? reiwa_text(payday) : format_date(payday, m.HYOJIFMT);
        labels.label4 = std::string(m.KAKUTEIYOUBI);
    }
    return labels;
}

}  // namespace parubo
