#pragma once
// What parubo-cli writes, as plain rows that every output format takes: one
// row per resolved due date, one per holiday of a listing.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calendar/business_day_arithmetic.h"
#include "dates/calendar_date.h"

namespace parubo::cli {

enum class OutputFormat { Text, Json, Csv, Ics };

// The columns (CSV) or keys (JSON) --fields may name, in the order given.
enum class Field {
    Input,
    Date,
    Weekday,
    DateText,
    Payday,
    PaydayWeekday,
    PaydayText,
    Skipped,
    BusinessDays,
    CountTo,
    Error,
    Projected,
};

// The name of a field as --fields and the output spell it.
std::string_view field_name(Field field);

// One resolved due date. The texts are those of the window's labels.
struct PaymentRow {
    std::string_view input;           // the date as typed
    Date date;                        // the due date
    std::string_view weekday;         // its weekday name
    std::string_view date_text;       // the due date as the date label shows it
    std::optional<Date> payday;       // the payment business day; none when not found
    std::string_view payday_weekday;  // its weekday name
    std::string_view payday_text;     // the パルボ label, with its leading space
    int skipped = 0;                  // non-business days before the payday
    // "<date>は <reason>" per skipped day; the window's five lines keep their
    // empty ones, which the text formats leave out.
    std::span<const std::string> reasons;
    // Some day examined, from the due date to the payday, lies after the
    // last official holiday list: the answer rests on predicted holidays.
    bool projected = false;

    // Written only when the run asks for the skipped days as values.
    std::span<const DayStatus> skipped_days = {};  // the days passed over (for a count: the closed days)
    std::optional<int> business_days = {};         // --count-to: the business days, both ends counted
    std::optional<Date> count_to = {};             // --count-to: the other end
    std::string_view count_to_text = {};           // --count-to: the other end as the result lines write it
    const KindCounts* closed_by_kind = nullptr;    // --count-to: the closed days by kind
    std::string_view error = {};                   // why a question has no answer for this date
};

// One day of a holiday listing.
struct HolidayRow {
    Date date;
    std::string_view weekday;
    std::string_view date_text;  // the date as the result lines show it
    std::string_view name;       // the holiday's name, or the reason of a bank closing day
    std::string_view kind;       // statutory, substitute, citizens, one_off, bank, government or closed
    bool projected = false;      // the day lies after the last official holiday list
};

// Names that make the UIDs of calendar events stable and distinct between
// calendars and roll directions ("law", "previous", ...).
struct RunNames {
    std::string_view calendar;
    std::string_view roll;
};

}  // namespace parubo::cli
