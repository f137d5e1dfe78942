/*
 * Builds the lines of an iCalendar file: its opening, all-day events and its end, which the caller
 * must append in that order. Values that may hold arbitrary text are escaped through
 * append_text_property; fixed lines and dates go straight to append_ics_line.
 */
#include "ics_event.h"

#include "escaping.h"

#ifndef PARUBO_VERSION
// Has to be a string literal, since PRODID joins it to its neighbours at compile time.
#define PARUBO_VERSION "unknown"
#endif

namespace parubo::cli {
namespace {

// Appends NAME:escaped text as one folded line.
void append_text_property(std::string& out, std::string_view name, std::string_view text) {
    std::string line(name);
    line += ':';
    append_ics_text(line, text);
    append_ics_line(out, line);
}

}  // namespace

std::string ics_date(Date d) {
    std::string text = canonical_text(d);
    // The later slash goes first so that the other keeps its index: 2024/05/31, 2024/0531,
    // 20240531.
    text.erase(7, 1);
    text.erase(4, 1);
    return text;
}

void append_ics_calendar_begin(std::string& out) {
    append_ics_line(out, "BEGIN:VCALENDAR");
    append_ics_line(out, "VERSION:2.0");
    append_ics_line(out, "PRODID:-//parubo//parubo-cli " PARUBO_VERSION "//JA");
    append_ics_line(out, "CALSCALE:GREGORIAN");
}

void append_ics_calendar_end(std::string& out) { append_ics_line(out, "END:VCALENDAR"); }

void append_ics_event(std::string& out, const AllDayEvent& event) {
    const std::string day = ics_date(event.day);
    append_ics_line(out, "BEGIN:VEVENT");
    append_text_property(out, "UID", event.uid);
    // Taken from the event's day, not the clock, so equal input gives equal output.
    append_ics_line(out, "DTSTAMP:" + day + "T000000Z");
    append_ics_line(out, "DTSTART;VALUE=DATE:" + day);
    // DTEND is exclusive: an event on 31 May 2024 ends at 20240601.
    append_ics_line(out, "DTEND;VALUE=DATE:" + ics_date(add_days(event.day, 1)));
    append_text_property(out, "SUMMARY", event.summary);
    if (!event.description.empty()) append_text_property(out, "DESCRIPTION", event.description);
    // A payment day takes no time of its own: it must not show the user busy.
    append_ics_line(out, "TRANSP:TRANSPARENT");
    append_ics_line(out, "END:VEVENT");
}

}  // namespace parubo::cli
