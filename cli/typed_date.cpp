/*
 * Reduces a typed ISO date to digits, then runs it through the window's own Enter check on a fresh
 * Module1, so no earlier entry can affect the result.
 */
#include "typed_date.h"

#include "window/date_entry.h"
#include "window/module1.h"

namespace parubo::cli {
namespace {

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool is_iso_date(std::string_view text) {
    // The length test comes first, as it makes the fixed indexes valid.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    constexpr std::size_t kDigitAt[] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (std::size_t i : kDigitAt) {
        if (!is_ascii_digit(text[i])) return false;
    }
    return true;
}

}  // namespace

std::string entry_text(std::string_view typed) {
    if (!is_iso_date(typed)) return std::string(typed);
    std::string digits;
    digits.reserve(8);
    for (char c : typed) {
        if (c != '-') digits += c;
    }
    return digits;
}

TypedDate read_typed_date(std::string_view typed) {
    Module1 m;  // a fresh entry box: an empty text is PleaseType
    const EnterOutcome outcome = press_enter(m, entry_text(typed));
    if (outcome.kind != EnterOutcome::Kind::Accepted) {
        return {std::nullopt, outcome.message.empty() ? kMsgPleaseType : outcome.message};
    }
    // Read only after acceptance, once press_enter has stored the date in m.
    return {m.NENGAPPI, {}};
}

}  // namespace parubo::cli
