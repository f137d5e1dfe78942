/*
 * Makes a date current, resolves it in the chosen calendar or the window's own, and gathers the
 * label texts.
 */
#include "window/show_date.h"

#include "window/chosen_resolution.h"
#include "window/hatabi.h"

namespace parubo {

ShownDate show_date(Module1& m, Date date, DateLabelTime label_time) {
    m.NENGAPPI = date;
    // HATABI reads TAISHONEN, so the year must be stored before the table is built.
    m.TAISHONEN = static_cast<int>(date.year());
    ShownDate shown;
    // KEISAN may replace HYOJIFMT, so a label written here can differ in pattern from one written
    // after it.
    if (label_time == DateLabelTime::BeforeResolution) shown.label1 = result_date_text(m, date);
    shown.label2 = std::string(weekday_name(date));
    if (m.chosen_calendar) {
        shown.results = resolve_in_chosen_calendar(m);
    } else {
        HATABI(m);
        shown.results = KEISAN(m);
    }
    if (label_time == DateLabelTime::AfterResolution) shown.label1 = result_date_text(m, date);
    return shown;
}

}  // namespace parubo
