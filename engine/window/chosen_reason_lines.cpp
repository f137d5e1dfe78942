/*
 * Fits the skipped days of a resolution into a fixed number of reason lines, folding those that do
 * not fit into one closing summary.
 */
#include "window/chosen_reason_lines.h"

#include <algorithm>

namespace parubo {

std::string hidden_days_line(const DateStyle& style, std::size_t hidden_days, std::size_t users_own,
                             Date last_skipped) {
    std::string line = "ほか" + std::to_string(hidden_days) + "日（";
    // The user's own closed days must not vanish among the hidden ones.
    if (users_own > 0) line += "うち自分の休業日" + std::to_string(users_own) + "日、";
    return line + date_text(style, last_skipped) + "まで）";
}

std::array<std::string, kReasonLines> chosen_reason_lines(const DateStyle& style, const Resolution& resolution) {
    std::array<std::string, kReasonLines> reasons;
    const std::vector<DayStatus>& skipped = resolution.skipped;
    const std::size_t lines = reasons.size();
    // The last line is given up only on overflow: with five lines, five days are all listed, while
    // ten list four and hide six.
    const std::size_t listed = skipped.size() <= lines ? skipped.size() : lines - 1;
    for (std::size_t k = 0; k < listed; ++k) reasons[k] = reason_line(style, skipped[k]);
    if (listed == skipped.size()) return reasons;
    const auto hidden = skipped.begin() + static_cast<std::ptrdiff_t>(listed);
    const auto users_own = static_cast<std::size_t>(
        std::count_if(hidden, skipped.end(), [](const DayStatus& day) { return day.kind == DayKind::closed; }));
    // skipped cannot be empty here, as it holds more days than there are lines, so back() exists.
    reasons[lines - 1] = hidden_days_line(style, skipped.size() - listed, users_own, skipped.back().date);
    return reasons;
}

}  // namespace parubo
