/*
 * Cuts one input line into the due date's text and the part after it, and parses that second part
 * as N or as a date. A failure returns at once with `error` set and the question left unfilled.
 * The due date stays a view into the caller's line, so that text must outlive the result.
 */
#include "line_questions.h"

#include <algorithm>

#include "calendar/business_day_arithmetic.h"
#include "cli_dates.h"

namespace parubo::cli {
namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

SplitLine split_line_question(std::string_view line, PerLineQuestion kind) {
    SplitLine split;
    const bool count = kind == PerLineQuestion::CountTo;
    const std::string_view text = trim(line);
    std::size_t blank = 0;
    while (blank < text.size() && !is_blank(text[blank])) ++blank;
    split.date = text.substr(0, blank);
    const std::string_view rest = trim(text.substr(blank));
    // Both ends are trimmed, so a blank still inside `rest` means a third part: "20240105 3 4"
    // leaves "3 4" and is refused. An empty `rest` passes none_of, hence its own test below.
    const bool one_more_part = std::none_of(rest.begin(), rest.end(), is_blank);
    if (split.date.empty() || rest.empty() || !one_more_part) {
        split.error = count ? "a line of --count-to per-line is DATE DATE, separated by spaces or a tab"
                            : "a line of --business-days per-line is DATE N, separated by spaces or a tab";
        return split;
    }
    if (count) {
        const TypedDate to = read_cli_date(rest);
        if (!to.date) {
            split.error = "the date to count to: " + std::string(to.message);
            return split;
        }
        split.question.count_to = to.date;
    } else {
        const auto n = parse_business_days(rest);
        if (!n) {
            split.error = "N needs a whole number from -" + std::to_string(kMaxBusinessDayOffset) + " to " +
                          std::to_string(kMaxBusinessDayOffset);
            return split;
        }
        split.question.business_days = n;
    }
    return split;
}

}  // namespace parubo::cli
