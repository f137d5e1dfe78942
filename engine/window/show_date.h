#pragma once
// Making a date the current date and resolving it: the one path behind Enter
// and the month buttons (and every test, fuzzer and benchmark that resolves).
#include <string>

#include "window/module1.h"
#include "window/resolution.h"

namespace parubo {

// What the date and result labels show once a date is current.
struct ShownDate {
    std::string label1;    // the date
    std::string label2;    // its weekday
    ResultLabels results;  // Label3 to Label9
    bool operator==(const ShownDate&) const = default;
};

// When the date label is written. The typed date is written with the pattern
// of the last settings load, before the resolution sets HYOJIFMT; a month
// step writes it after, with the pattern the resolution chose.
enum class DateLabelTime { BeforeResolution, AfterResolution };

// Sets NENGAPPI and TAISHONEN to `date`, builds the holiday table of its year
// (HATABI), resolves (KEISAN) and returns the texts of Label1 to Label9.
ShownDate show_date(Module1& m, Date date, DateLabelTime label_time = DateLabelTime::AfterResolution);

}  // namespace parubo
