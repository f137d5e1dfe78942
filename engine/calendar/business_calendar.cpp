/*
 * Turns the settings into four flags, listed in the struct's field order, since a swap would still
 * compile.
 */
#include "calendar/business_calendar.h"

namespace parubo {

ClosedDayClasses closed_day_classes(const Module1& m) {
    return ClosedDayClasses{class_excluded(m, DayClass::Saturday), class_excluded(m, DayClass::Sunday),
                            class_excluded(m, DayClass::Holiday), class_excluded(m, DayClass::NewYear)};
}

}  // namespace parubo
