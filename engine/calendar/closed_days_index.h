#pragma once
// The user's closed and open days arranged for looking a day up at once,
// whatever the number of rules: the same answers as ClosedDays::on, which
// tries the rules one by one.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "calendar/closed_days_file.h"

namespace parubo {

class ClosedDaysIndex {
public:
    // `days` must outlive the index: the names it gives are the rules'.
    explicit ClosedDaysIndex(const ClosedDays& days);

    std::optional<UserDay> on(Date d) const;
    bool empty() const { return empty_; }

private:
    static constexpr std::int32_t kNoRule = INT32_MAX;

    // A stretch of days that the rule with this index (in file order) is
    // the first to cover among the dated rules of one kind.
    struct Piece {
        std::int32_t first;  // days since 1970-01-01
        std::int32_t last;
        std::int32_t rule;
    };
    // Per kind: the dated rules as disjoint sorted pieces, and for each day
    // of a leap year (1/1 to 12/31) the first yearly rule covering it.
    struct Rules {
        std::vector<Piece> pieces;
        std::array<std::int32_t, 366> yearly;
        std::int32_t first_rule(Date d) const;
    };
    static Rules arrange(const std::vector<UserDayRule>& rules);

    const ClosedDays& days_;
    Rules open_, closed_;
    bool empty_;
};

}  // namespace parubo
