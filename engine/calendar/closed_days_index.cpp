#include "calendar/closed_days_index.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <map>

namespace parubo {

using namespace std::chrono;

namespace {

constexpr std::array<int, 13> kDaysBeforeMonth = {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};

// The place of a month and day in a leap year, 0 for 1/1 to 365 for 12/31.
int leap_year_slot(int month, int day) { return kDaysBeforeMonth[static_cast<std::size_t>(month)] + day - 1; }

std::int32_t day_number(sys_days d) { return static_cast<std::int32_t>(d.time_since_epoch().count()); }

}  // namespace

ClosedDaysIndex::Rules ClosedDaysIndex::arrange(const std::vector<UserDayRule>& rules) {
    Rules arranged;
    arranged.yearly.fill(kNoRule);
    // Dated rules: each paints the days no earlier rule painted, so a day's
    // piece names the first rule covering it. Pieces keyed by first day.
    std::map<std::int32_t, Piece> painted;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const DaySpan& span = rules[i].span;
        const auto rule = static_cast<std::int32_t>(i);
        if (span.yearly) {
            // m/d rules; over the year end they wrap (12/29-1/3).
            const int first = leap_year_slot(span.first_month_day / 100, span.first_month_day % 100);
            const int last = leap_year_slot(span.last_month_day / 100, span.last_month_day % 100);
            for (int k = first;; k = (k + 1) % 366) {
                auto& slot = arranged.yearly[static_cast<std::size_t>(k)];
                slot = std::min(slot, rule);
                if (k == last) break;
            }
            continue;
        }
        std::int32_t a = day_number(span.first);
        const std::int32_t b = day_number(span.last);
        auto next = painted.upper_bound(a);
        if (next != painted.begin()) {
            const Piece& before = std::prev(next)->second;
            if (before.last >= a) a = before.last + 1;
        }
        while (a <= b) {
            if (next == painted.end() || next->first > b) {
                painted.emplace(a, Piece{a, b, rule});
                break;
            }
            if (next->first > a) painted.emplace(a, Piece{a, next->first - 1, rule});
            a = next->second.last + 1;
            ++next;
        }
    }
    arranged.pieces.reserve(painted.size());
    for (const auto& [first, piece] : painted) arranged.pieces.push_back(piece);
    return arranged;
}

std::int32_t ClosedDaysIndex::Rules::first_rule(Date d) const {
    std::int32_t found = yearly[static_cast<std::size_t>(
        leap_year_slot(static_cast<int>(static_cast<unsigned>(d.month())), static_cast<int>(static_cast<unsigned>(d.day()))))];
    if (pieces.empty()) return found;
    const std::int32_t day = day_number(sys_days{d});
    auto after = std::upper_bound(pieces.begin(), pieces.end(), day,
                                  [](std::int32_t value, const Piece& p) { return value < p.first; });
    if (after != pieces.begin()) {
        const Piece& piece = *std::prev(after);
        if (piece.last >= day) found = std::min(found, piece.rule);
    }
    return found;
}

ClosedDaysIndex::ClosedDaysIndex(const ClosedDays& days)
    : days_(days),
      open_(arrange(days.open_rules())),
      closed_(arrange(days.closed_rules())),
      empty_(days.open_rules().empty() && days.closed_rules().empty()) {}

std::optional<UserDay> ClosedDaysIndex::on(Date d) const {
    if (empty_) return std::nullopt;
    if (const std::int32_t rule = open_.first_rule(d); rule != kNoRule) {
        return UserDay{UserDay::Kind::open, days_.open_rules()[static_cast<std::size_t>(rule)].name};
    }
    if (const std::int32_t rule = closed_.first_rule(d); rule != kNoRule) {
        return UserDay{UserDay::Kind::closed, days_.closed_rules()[static_cast<std::size_t>(rule)].name};
    }
    return std::nullopt;
}

}  // namespace parubo
