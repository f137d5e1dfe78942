#include "window/month_stepping.h"

namespace parubo {

namespace {

std::optional<Date> next_date(const Module1& m, Date current, StepDirection direction) {
    const bool month_end = m.GETSUMATSU == 1;
    if (direction == StepDirection::Forward) {
        const auto next = add_months(current, 1);
        if (!next) return std::nullopt;
        return month_end ? last_of_month(*next) : *next;
    }
    if (!month_end) return add_months(current, -1);
    const Date previous = add_days(first_of_month(current), -1);
    if (static_cast<int>(previous.year()) < kFirstYear) return std::nullopt;
    return previous;
}

}  // namespace

std::optional<ShownDate> step_month(Module1& m, StepDirection direction) {
    if (!m.NENGAPPI) return std::nullopt;
    const auto date = next_date(m, *m.NENGAPPI, direction);
    if (!date) return std::nullopt;
    return show_date(m, *date);
}

}  // namespace parubo
