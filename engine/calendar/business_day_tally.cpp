/*
 * Counts business days, and closed days by kind, over a range of dates. count cuts the range at
 * month ends and takes each piece from month_of, which classifies a month on its first use and
 * answers from the stored table afterwards. That table is filled without a lock, so one object
 * must not count from two threads at once.
 */
#include "calendar/business_day_tally.h"

#include <utility>

namespace parubo {

namespace {

constexpr std::size_t kMonths = static_cast<std::size_t>(kLastYear - kFirstYear + 1) * 12;

}  // namespace

const BusinessDayTally::Month& BusinessDayTally::month_of(Date d) {
    if (!months_) {
        months_.reset(new Month[kMonths]);  // default-initialised: no page touched yet
        known_.assign(kMonths, false);
    }
    // Months are numbered from January of kFirstYear: March of the following year is 12 + 3 - 1 =
    // 14.
    const auto number = static_cast<std::size_t>((static_cast<int>(d.year()) - kFirstYear) * 12) +
                        static_cast<unsigned>(d.month()) - 1;
    Month& month = months_[number];
    if (known_[number]) return month;
    known_[number] = true;
    std::array<DayStatus, 31> days;
    const auto length = static_cast<std::size_t>(static_cast<unsigned>(last_of_month(d).day()));
    calendar_.classify(first_of_month(d), std::span(days).first(length));
    month.open = 0;
    // The array was allocated without initialisation, so the totals must be zeroed before they are
    // incremented.
    month.closed.fill(0);
    for (std::size_t i = 0; i < length; ++i) {
        month.kinds[i] = days[i].kind;
        if (days[i].is_closed()) {
            ++month.closed[static_cast<std::size_t>(days[i].kind)];
        } else {
            ++month.open;
        }
    }
    return month;
}

void BusinessDayTally::count(Date from, Date to, BusinessDayCount& out) {
    out.closed.clear();
    const bool later = from <= to;
    if (!later) std::swap(from, to);
    // The same days are counted either way; only the sign differs.
    int open = 0;
    KindCounts closed{};
    for (Date first = from;;) {
        const Month& month = month_of(first);
        const Date month_end = last_of_month(first);
        const Date last = to < month_end ? to : month_end;
        const unsigned first_day = static_cast<unsigned>(first.day());
        const unsigned last_day = static_cast<unsigned>(last.day());
        // From 30 January to 2 March, only February is added from its totals.
        if (first_day == 1 && last == month_end) {
            open += month.open;
            for (std::size_t k = 0; k < closed.size(); ++k) closed[k] += month.closed[k];
        } else {
            for (unsigned day = first_day; day <= last_day; ++day) {
                const DayKind kind = month.kinds[day - 1];
                if (kind == DayKind::business) {
                    ++open;
                } else {
                    ++closed[static_cast<std::size_t>(kind)];
                }
            }
        }
        // Leaving before the step keeps first from passing to, which may be the last date there
        // is.
        if (last == to) break;
        first = add_days(last, 1);
    }
    out.business_days = later ? open : -open;
    out.closed_by_kind = closed;
}

}  // namespace parubo
