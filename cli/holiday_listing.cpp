/*
 * Lists the holidays of a span of years one year at a time: a year's days are collected from the
 * window's table or the enacted holidays, sorted by date, and handed to the caller's `emit` as
 * rows. Both sources fill the same vector of ListedDay, so sorting and naming are done once for
 * either. The window path works through the caller's Module1 and overwrites its year and holiday
 * table.
 */
#include "holiday_listing.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "calendar/enacted_calendar.h"
#include "calendar/enacted_holidays.h"
#include "calendar/window_holidays.h"
#include "window/resolution.h"

namespace parubo::cli {
namespace {

using namespace std::chrono;

// `substitute_for` is set only for enacted substitute days, whose `name` is then empty;
// list_holidays puts the shown name together.
struct ListedDay {
    Date date;
    std::string_view name;
    std::string_view kind;
    std::string_view substitute_for;  // a substitute day reads "<name>の振替休日"
};

std::string_view kind_name(HolidayKind kind) {
    switch (kind) {
        case HolidayKind::substitute: return "substitute";
        case HolidayKind::citizens: return "citizens";
        case HolidayKind::one_off: return "one_off";
        case HolidayKind::statutory: break;
    }
    return "statutory";
}

// The window's table of the year: slots 1 to 17 but 16, which is 1 January
// of the next year and is listed with that year. A later slot on the same
// day wins, as in the resolution.
void window_days(Module1& m, int y, std::vector<ListedDay>& days) {
    // The year has to be set before HATABI fills the table that the loop reads.
    m.TAISHONEN = y;
    HATABI(m);
    constexpr int kNextNewYearSlot = 16;
    for (int slot = 1; slot <= 17; ++slot) {
        const auto& date = (*m.SHUKUBI)[slot];
        // A date that is no day of the calendar (an equinox far from 1980)
        // is no holiday in the resolution either.
        if (slot == kNextNewYearSlot || !date || !date->ok()) continue;
        const std::string_view name = (*m.SHUKUMEI)[slot].value_or(std::string_view{});
        auto same = std::find_if(days.begin(), days.end(), [&](const ListedDay& d) { return d.date == *date; });
        if (same != days.end()) {
            // Only the name is replaced, so a date shared by two slots still gives one row.
            same->name = name;
        } else {
            days.push_back({*date, name, "statutory", {}});
        }
    }
}

void enacted_days(int y, bool bank, std::vector<ListedDay>& days) {
    for (const EnactedHoliday& h : enacted_holidays(y)) {
        if (h.kind == HolidayKind::substitute) {
            days.push_back({h.date, {}, kind_name(h.kind), h.name});
        } else {
            days.push_back({h.date, h.name, kind_name(h.kind), {}});
        }
    }
    if (!bank) return;
    const std::array<ListedDay, 4> closing = {{
        {year{y} / January / 1, kNewYearDayText, "bank", {}},
        {year{y} / January / 2, kNewYearDayText, "bank", {}},
        {year{y} / January / 3, kNewYearDayText, "bank", {}},
        {year{y} / December / 31, kYearEndText, "bank", {}},
    }};
    // A closing day that is already a holiday keeps its holiday name and kind, so 1 January is not
    // listed a second time as a bank day.
    for (const ListedDay& c : closing) {
        const bool holiday =
            std::any_of(days.begin(), days.end(), [&](const ListedDay& d) { return d.date == c.date; });
        if (!holiday) days.push_back(c);
    }
}

}  // namespace

bool list_holidays(const CliOptions& options, Module1& m, const std::function<bool(const HolidayRow&)>& emit) {
    if (!options.list_holidays) return true;
    set_result_pattern(m);
    std::vector<ListedDay> days;
    // These own the text that the row's views point to and are overwritten for the next day, so
    // `emit` has to use or copy a row before it returns.
    std::string date_text, name;
    for (int y = options.list_holidays->first; y <= options.list_holidays->last; ++y) {
        days.clear();
        if (options.calendar == CalendarChoice::Window) {
            window_days(m, y, days);
        } else {
            enacted_days(y, options.calendar == CalendarChoice::Bank, days);
        }
        // Days are not collected in date order: a bank's 2 January, for one, is appended after the
        // whole year's holidays.
        std::sort(days.begin(), days.end(), [](const ListedDay& a, const ListedDay& b) { return a.date < b.date; });
        for (const ListedDay& d : days) {
            date_text = result_date_text(m, d.date);
            name = d.name;
            if (!d.substitute_for.empty()) {
                name = d.substitute_for;
                name += "の振替休日";
            }
            if (!emit({d.date, weekday_name(d.date), date_text, name, d.kind})) return false;
        }
    }
    return true;
}

}  // namespace parubo::cli
