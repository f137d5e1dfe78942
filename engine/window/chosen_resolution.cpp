/*
 * Resolves the typed date in the chosen calendar, records the outcome in Module1 and builds the
 * labels from it.
 */
#include "window/chosen_resolution.h"

#include "window/chosen_calendar.h"
#include "window/chosen_reason_lines.h"

namespace parubo {

ResultLabels resolve_in_chosen_calendar(Module1& m) {
    ResultLabels labels;
    // Without a date or a chosen calendar the labels come back empty and m stays untouched.
    if (!m.NENGAPPI || !m.chosen_calendar) return labels;

    const Calendar& calendar = m.chosen_calendar->resolving(closed_day_classes(m));
    Resolution& resolution = m.KEISANHYO ? *m.KEISANHYO : m.KEISANHYO.emplace();
    resolve(*m.NENGAPPI, calendar, Roll::next, resolution);
    // Counts every skipped day, including those the reason lines fold into their summary.
    m.ZURENISSU = static_cast<int>(resolution.skipped.size());
    m.KAKUTEIBI = resolution.payday;
    m.KAKUTEIYOUBI = resolution.payday ? weekday_name(*resolution.payday) : std::string_view{};
    // Comes before date_style(m), which takes the style from the same m.
    set_result_pattern(m);

    const DateStyle style = date_style(m);
    labels.reasons = chosen_reason_lines(style, resolution);
    if (resolution.payday) {
        labels.label3 = payday_label(style, *resolution.payday);
        labels.label4 = std::string(m.KAKUTEIYOUBI);
    } else {
        // Every day to the end of the calendar's range is closed: said, not
        // left blank.
        labels.label3 = "　営業日なし";
    }
    return labels;
}

}  // namespace parubo
