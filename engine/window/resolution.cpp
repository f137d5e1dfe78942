#include "window/resolution.h"

#include <algorithm>

#include "calendar/holiday_table_calendar.h"

namespace parubo {

namespace {

// Days examined before the current date, so that a Sunday holiday just before
// it still gives its substitute holiday. Two weeks reach back further than any
// run of non-business days.
constexpr int kLookBackDays = 14;
constexpr int kExaminedDays = kLookBackDays + kWorkDays;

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

std::optional<std::size_t> first_business_day(std::span<const DayRecord> days, std::size_t from,
                                              SearchDirection direction) {
    for (std::size_t i = from; i < days.size();) {
        if (days[i].total == 0) return i;
        if (direction == SearchDirection::Earlier) {
            if (i == 0) break;
            --i;
        } else {
            ++i;
        }
    }
    return std::nullopt;
}

ResultLabels KEISAN(Module1& m) { return KEISAN(m, HolidayTableCalendar(m.SHUKUBI, m.SHUKUMEI)); }

ResultLabels KEISAN(Module1& m, const BusinessCalendar& calendar) {
    ResultLabels labels;
    if (!m.NENGAPPI) return labels;  // callers never resolve without a current date

    // Days, classes and reasons from two weeks before the current date; the
    // work table keeps the fifteen from the current date on. The examined
    // days live on between calls, each thread its own: a fresh array cost
    // about 970 of the 9,090 instructions of a typed date (clearing 29
    // records, constructing and destroying their reasons, allocating the long
    // ones anew). classify() sets every field, so nothing of an earlier call
    // shows through.
    thread_local std::array<DayRecord, kExaminedDays> days;
    calendar.classify(add_days(*m.NENGAPPI, -kLookBackDays), days, closed_day_classes(m));
    WorkTable& table = m.KEISANHYO ? *m.KEISANHYO : m.KEISANHYO.emplace();
    std::move(days.begin() + kLookBackDays, days.end(), table.begin());

    const auto business_day_index = first_business_day(table, 0, SearchDirection::Later);
    const bool found = business_day_index.has_value();
    if (found) {
        const DayRecord& business_day = table[*business_day_index];
        m.ZURENISSU = static_cast<int>(*business_day_index);
        m.KAKUTEIBI = business_day.date;
        m.KAKUTEIYOUBI = business_day.weekday;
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
