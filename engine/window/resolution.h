#pragma once
// The window's resolution: the payment business day of the current date in
// the window's calendar, and the texts of its result labels.
#include <array>
#include <string>

#include "calendar/calendar.h"
#include "calendar/result_texts.h"
#include "window/module1.h"

namespace parubo {

inline constexpr int kReasonLines = 5;
// The days the window looks at from the current date on: with no business
// day among them it shows no payment day.
inline constexpr int kWorkDays = 15;

// What the result labels show after a resolution.
struct ResultLabels {
    std::string label3;                             // payment day, with its leading space
    std::string label4;                             // its weekday
    std::array<std::string, kReasonLines> reasons;  // Label5..Label9
    bool operator==(const ResultLabels&) const = default;
};

// Resolves from m.NENGAPPI with the table HATABI has just built. Sets
// KEISANHYO, KAKUTEIBI, KAKUTEIYOUBI, ZURENISSU and HYOJIFMT.
// Precondition: NENGAPPI holds a valid date.
ResultLabels KEISAN(Module1& m);

// The classes the settings close, by the rule of class_excluded().
ClosedDayClasses closed_day_classes(const Module1& m);

// How the window writes dates now: HYOJIFMT, and era years.
DateStyle date_style(const Module1& m);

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
