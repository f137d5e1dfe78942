#pragma once
// The question a resolution asks: which days are closed, and why.
//
// A calendar must provide one thing, classify(): for a span of days that
// starts on any date and has any length, fill each day record with
//   - the date (first + i days) and its weekday name,
//   - the weight of every class that closes the day (the weights below; a
//     class that does not apply stays 0) and the name of the day's holiday,
//   - the total of the weights: 0 exactly for a business day,
//   - the reason text the result lines show for a closed day ("" for a
//     business day).
// Every field of a record is written, those that do not apply with their
// empty value (0, ""): a record may still hold a day of an earlier call.
// It is given the day classes that count as closed as plain data, never the
// settings themselves, and it must give the same answer for the same span
// whatever it was asked before. Whatever a calendar knows beyond the span
// (a year's holiday table, the law's substitute days) is its own affair; how
// far to look back and ahead, which way to search for the business day and
// how many reasons to show belong to the resolution.
#include <span>

#include "window/module1.h"

namespace parubo {

// The day classes that count as non-business days.
struct ClosedDayClasses {
    bool saturdays = false;
    bool sundays = false;
    bool holidays = false;
    bool new_year = false;  // 1 to 3 January
    bool operator==(const ClosedDayClasses&) const = default;
};

// The classes the settings close, by the rule of class_excluded().
ClosedDayClasses closed_day_classes(const Module1& m);

// The weight of each class in a day record; they add up per day, and each
// combination that can occur has a total of its own.
inline constexpr int kSaturdayWeight = 1;
inline constexpr int kSundayWeight = 3;
inline constexpr int kNewYearWeight = 5;
inline constexpr int kHolidayWeight = 7;
inline constexpr int kSubstituteWeight = 9;

class BusinessCalendar {
public:
    virtual ~BusinessCalendar() = default;
    // Fills days[i] for the day first + i, as described above.
    virtual void classify(Date first, std::span<DayRecord> days, const ClosedDayClasses& closed) const = 0;
};

}  // namespace parubo
