/*
 * Turns the current date into a payment day and the texts of its result labels. KEISAN combines
 * the holiday table with the classes the settings close, has resolve fill KEISANHYO and writes the
 * texts from that. The table must already belong to the date's year, since nothing here builds it.
 * HYOJIFMT links the pattern choice to the functions that write dates.
 */
#include "window/resolution.h"

#include <algorithm>

#include "calendar/window_calendar.h"

namespace parubo {

ClosedDayClasses closed_day_classes(const Module1& m) {
    return ClosedDayClasses{class_excluded(m, DayClass::Saturday), class_excluded(m, DayClass::Sunday),
                            class_excluded(m, DayClass::Holiday), class_excluded(m, DayClass::NewYear)};
}

void set_result_pattern(Module1& m) {
    const int display = value_of(m.NENHYOJI);
    if (display == kWesternYears) m.HYOJIFMT = DisplayPattern::Slashed;
    if (display == kEraYears) m.HYOJIFMT = DisplayPattern::Era;
}

DateStyle date_style(const Module1& m) { return DateStyle{m.HYOJIFMT, value_of(m.NENHYOJI) == kEraYears}; }

bool shown_as_reiwa(const Module1& m, Date d) { return shown_as_reiwa(date_style(m), d); }

std::string result_date_text(const Module1& m, Date d) { return date_text(date_style(m), d); }

ResultLabels KEISAN(Module1& m) {
    ResultLabels labels;
    if (!m.NENGAPPI) return labels;  // callers never resolve without a current date

    const WindowCalendar calendar(m.SHUKUBI ? *m.SHUKUBI : WindowHolidayTable{}, closed_day_classes(m));
    // The Resolution of the last run is handed to resolve again; a new one is made only when none
    // is held, as after a reset.
    Resolution& resolution = m.KEISANHYO ? *m.KEISANHYO : m.KEISANHYO.emplace();
    resolve(*m.NENGAPPI, calendar, Roll::next, resolution);
    const std::vector<DayStatus>& skipped = resolution.skipped;
    // With 14 skipped days the payday still counts as found; with 15 it does not, even if resolve
    // gave one. ZURENISSU, KAKUTEIBI and KAKUTEIYOUBI then keep their earlier values.
    const bool found = resolution.payday && skipped.size() < static_cast<std::size_t>(kWorkDays);
    if (found) {
        m.ZURENISSU = static_cast<int>(skipped.size());
        m.KAKUTEIBI = resolution.payday;
        m.KAKUTEIYOUBI = weekday_name(*resolution.payday);
    }
    // Has to come before date_style, which copies HYOJIFMT: the reason lines and the payday are to
    // use the new pattern.
    set_result_pattern(m);

    // No business day among the fifteen days cannot happen under the holiday
    // rules; then the first five days are listed and no payment day is shown.
    const DateStyle style = date_style(m);
    // Three skipped days give three lines, seven give five, as there are only five reason labels.
    const std::size_t lines = std::min<std::size_t>(found ? skipped.size() : kReasonLines, kReasonLines);
    for (std::size_t k = 0; k < lines && k < skipped.size(); ++k) labels.reasons[k] = reason_line(style, skipped[k]);
    if (found) {
        labels.label3 = payday_label(style, *m.KAKUTEIBI);
        labels.label4 = std::string(m.KAKUTEIYOUBI);
    }
    return labels;
}

}  // namespace parubo
