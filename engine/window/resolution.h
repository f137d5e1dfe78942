#pragma once
// Finding the payment business day and the reason for every skipped day.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "calendar/business_calendar.h"
#include "window/module1.h"

namespace parubo {

inline constexpr int kReasonLines = 5;

// What the result labels show after a resolution.
struct ResultLabels {
    std::string label3;                             // payment day, with its leading space
    std::string label4;                             // its weekday
    std::array<std::string, kReasonLines> reasons;  // Label5..Label9
    bool operator==(const ResultLabels&) const = default;
};

// Resolves from m.NENGAPPI over fifteen days with the table HATABI has just
// built. Sets KEISANHYO, KAKUTEIBI, KAKUTEIYOUBI, ZURENISSU and HYOJIFMT.
// Precondition: NENGAPPI holds a valid date.
ResultLabels KEISAN(Module1& m);

// The same with any calendar: the days from two weeks before NENGAPPI are
// classified (so that a closed day just before it can still act on the
// window), the fifteen from NENGAPPI on become the work table.
ResultLabels KEISAN(Module1& m, const BusinessCalendar& calendar);

enum class SearchDirection { Later, Earlier };

// The index of the first business day (total 0) among `days`, searching from
// index `from` towards later or earlier days; nullopt when there is none.
std::optional<std::size_t> first_business_day(std::span<const DayRecord> days, std::size_t from,
                                              SearchDirection direction);

// Whether a date is written as Reiwa text whatever HYOJIFMT holds: with era
// display, from the first day of Reiwa on.
bool shown_as_reiwa(const Module1& m, Date d);

// The date text of a result line and of the date label: Reiwa text when
// shown_as_reiwa(), else the date in the pattern HYOJIFMT holds.
std::string result_date_text(const Module1& m, Date d);

// Sets HYOJIFMT as the resolution and the month step do ("yyyy/mm/dd" for
// Western years, era pattern for era years, unchanged otherwise).
void set_result_pattern(Module1& m);

}  // namespace parubo
