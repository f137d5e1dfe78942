/*
 * Builds the Japanese texts and the output keys for closed days, paydays and holiday listings from
 * plain values. The line and label functions put together a date from date_text and a reason from
 * append_reason, so each wording is decided in one place. Nothing here works out why a day is
 * closed; the kind, flags and names must already be set.
 */
#include "calendar/result_texts.h"

namespace parubo {

namespace {

constexpr std::string_view kSubstituteSuffix = "の振替休日";

// Appends rather than returns, so reason_line can add the reason to a line it has begun. A
// business day adds nothing.
void append_reason(std::string& out, const DayStatus& day) {
    switch (day.kind) {
        case DayKind::business: break;
        case DayKind::saturday: out += "土曜日"; break;
        case DayKind::sunday: out += "日曜日"; break;
        case DayKind::new_year: out += kNewYearText; break;
        case DayKind::year_end: out += kYearEndText; break;
        case DayKind::substitute:
            // The weekday is written out here, since a substitute stands for a Sunday holiday:
            // with 文化の日 in replaces the text is 日曜日＋文化の日の振替休日.
            out += "日曜日＋";
            out += day.replaces;
            out += kSubstituteSuffix;
            break;
        case DayKind::holiday:
        case DayKind::citizens:
        case DayKind::closed:
            // WindowCalendar sets these flags only when that weekend day is a closed one, so a
            // holiday on an open Saturday shows its name alone.
            if (day.saturday) out += "土曜日／";
            if (day.sunday) out += "日曜日／";
            out += day.name;
            break;
    }
}

}  // namespace

std::string_view day_kind_key(DayKind kind) {
    switch (kind) {
        case DayKind::business: break;
        case DayKind::saturday: return "saturday";
        case DayKind::sunday: return "sunday";
        case DayKind::holiday: return "holiday";
        case DayKind::substitute: return "substitute";
        case DayKind::citizens: return "citizens";
        case DayKind::new_year: return "new_year";
        case DayKind::year_end: return "year_end";
        case DayKind::closed: return "closed";
    }
    // Serves business and also any value outside the enum, so the key is never empty.
    return "business";
}

std::string_view kind_label(DayKind kind) {
    switch (kind) {
        case DayKind::business: break;
        case DayKind::holiday: return "祝日";
        case DayKind::citizens: return "国民の休日";
        case DayKind::closed: return "休業日";
        // Only kinds with a fixed text get here, so a status holding nothing but the kind is
        // enough, and the returned view does not point into the temporary. A new kind that takes
        // its name from the day needs its own case above.
        default: return day_name(DayStatus{{}, kind, {}, {}, false, false});
    }
    return {};
}

// For holiday, citizens and closed the result is the day's own name; a substitute gives just 振替休日,
// without the holiday it replaces.
std::string_view day_name(const DayStatus& day) {
    switch (day.kind) {
        case DayKind::business: break;
        case DayKind::saturday: return "土曜日";
        case DayKind::sunday: return "日曜日";
        case DayKind::substitute: return "振替休日";
        case DayKind::new_year: return kNewYearText;
        case DayKind::year_end: return kYearEndText;
        case DayKind::holiday:
        case DayKind::citizens:
        case DayKind::closed: return day.name;
    }
    return {};
}

// Both conditions count: with era_years set, a date before Reiwa still follows the style's
// pattern.
bool shown_as_reiwa(const DateStyle& style, Date d) { return style.era_years && d >= kFirstReiwaDay; }

std::string date_text(const DateStyle& style, Date d) {
    if (shown_as_reiwa(style, d)) return reiwa_text(d);
    return format_date(d, style.pattern);
}

std::string reason_text(const DayStatus& day) {
    std::string out;
    append_reason(out, day);
    return out;
}

std::string reason_line(const DateStyle& style, const DayStatus& day) {
    std::string line = date_text(style, day.date);
    line += "は ";
    append_reason(line, day);
    return line;
}

std::string payday_label(const DateStyle& style, Date payday) {
    std::string label = shown_as_reiwa(style, payday) ? " " : "　";
    label += date_text(style, payday);
    return label;
}

// A substitute's record carries the name of the holiday it replaces, so the suffix is added here.
std::string listed_name(const HolidayRecord& holiday) {
    std::string name(holiday.name);
    if (holiday.kind == HolidayKind::substitute) name += kSubstituteSuffix;
    return name;
}

}  // namespace parubo
