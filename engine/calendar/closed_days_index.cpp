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
    std::array<Date, 366> leap_year;
    std::size_t yearly_filled = 0;
    for (std::size_t k = 0; k < leap_year.size(); ++k) {
        leap_year[k] = add_days(Date{year{2000}, January, day{1}}, static_cast<int>(k));
    }
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const DaySpan& span = rules[i].span;
        const auto rule = static_cast<std::int32_t>(i);
        if (span.yearly) {
            // Asked of each day of a leap year still free, so that the
            // table holds exactly what the rule's own test says; the first
            // rule in file order keeps its days.
            if (yearly_filled == leap_year.size()) continue;
            for (std::size_t k = 0; k < leap_year.size(); ++k) {
                auto& slot = arranged.yearly[k];
                if (slot != kNoRule || !span.contains(leap_year[k])) continue;
                slot = rule;
                ++yearly_filled;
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
