/*
 * Moves the current date by one month and resolves the new date through show_date, which also
 * stores it.
 */
#include "window/month_stepping.h"

namespace parubo {

std::optional<ShownDate> step_month(Module1& m, StepDirection direction) {
    if (!m.NENGAPPI) return std::nullopt;
    const auto date = month_step(*m.NENGAPPI, direction, m.GETSUMATSU == 1);
    // Leaving before show_date keeps the current date and the last resolution intact.
    if (!date) return std::nullopt;
    return show_date(m, *date);
}

}  // namespace parubo
