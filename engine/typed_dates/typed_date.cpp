/*
 * Turns typed text into a date or the message that refuses it. The text is decoded into
 * characters, their count and the first letter pick the era or the western form, and the digits
 * become one yyyymmdd number that date_of checks against the calendar. A refusal carries that
 * number along where one was formed, because the entry box remembers it. No state is kept between
 * calls.
 */
#include "typed_dates/typed_date.h"

#include <array>

#include "dates/utf8.h"

namespace parubo {

namespace {

// Lies above U+10FFFF, so a malformed sequence still counts as one character but never matches a
// digit or an era letter.
constexpr char32_t kNotACharacter = 0xFFFFFFFF;
constexpr std::size_t kWesternLength = 8;
constexpr std::size_t kEraLength = 7;

// The first (up to) eight characters of a text, and how many it has in all.
struct Characters {
    std::array<char32_t, kWesternLength> first{};
    std::size_t count = 0;
};

Characters decode(std::string_view text) {
    Characters out;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Character c = decode_utf8(text, pos);
        pos += c.length;
        if (out.count < out.first.size()) out.first[out.count] = c.valid ? c.code_point : kNotACharacter;
        ++out.count;
    }
    return out;
}

bool is_digit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool all_digits(const Characters& chars, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        if (!is_digit(chars.first[i])) return false;
    }
    return true;
}

// The value of the leading digits of characters [from, to); 0 when none.
long leading_value(const Characters& chars, std::size_t from, std::size_t to) {
    long value = 0;
    for (std::size_t i = from; i < to && is_digit(chars.first[i]); ++i) {
        value = value * 10 + static_cast<long>(chars.first[i] - U'0');
    }
    return value;
}

// Both characters must already be known digits, since the subtraction is unsigned; read_typed_date
// runs all_digits first.
int two_digits(const Characters& chars, std::size_t at) {
    return static_cast<int>((chars.first[at] - U'0') * 10 + (chars.first[at + 1] - U'0'));
}

// The number that, added to yymmdd, gives yyyymmdd: R080503 is 20180000 + 80503 = 20260503. -1
// marks a letter that names no era.
long era_base(char32_t letter) {
    switch (letter) {
        case U'R':
        case U'r': return 20180000;
        case U'H':
        case U'h': return 19880000;
        case U'S':
        case U's': return 19250000;
        default: return -1;
    }
}

constexpr long kLastHeiseiNumber = 20190430;
constexpr long kFirstReiwaNumber = 20190501;

TypedDate rejected(std::string_view message, std::optional<long> number) { return {std::nullopt, message, number}; }

// The date N stands for as yyyymmdd, when it is a real day in range.
TypedDate date_of(long n) {
    // 20260503 splits into 2026, then 503 / 100 = 5, then 3.
    const long y = n / 10000;
    const long mo = (n - y * 10000) / 100;
    const long d = n - y * 10000 - mo * 100;
    const auto date = make_date(static_cast<int>(y), static_cast<int>(mo), static_cast<int>(d));
    if (!date) return rejected(kMsgBadDate, n);
    return {date, {}, n};
}

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

bool is_iso_date(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    constexpr std::size_t kDigitAt[] = {0, 1, 2, 3, 5, 6, 8, 9};
    for (std::size_t i : kDigitAt) {
        if (!is_ascii_digit(text[i])) return false;
    }
    return true;
}

}  // namespace

TypedDate read_typed_date(std::string_view text) {
    if (text.empty()) return rejected(kMsgPleaseType, std::nullopt);
    const Characters chars = decode(text);

    if (chars.count == kEraLength && era_base(chars.first[0]) >= 0) {
        const char32_t letter = chars.first[0];
        // Formed before the digit check so that the refusal can carry it: "R08x503" stops at the x
        // and gives 20180008.
        const long n = era_base(letter) + leading_value(chars, 1, kEraLength);
        if (!all_digits(chars, 1, kEraLength)) return rejected(kMsgBadDate, n);
        const int month = two_digits(chars, 3);
        const int day = two_digits(chars, 5);
        // Tested before the era limits, so that R001301 is refused for its month 13 and not for
        // lying before Reiwa.
        if (month > 12 || month < 1 || day > 31) return rejected(kMsgBadDate, n);
        // The 0 is a value, unlike nullopt: press_enter stores it over the number remembered
        // before.
        if ((letter == U'R' || letter == U'r') && n < kFirstReiwaNumber) return rejected(kMsgReiwaFrom, 0);
        if ((letter == U'H' || letter == U'h') && n > kLastHeiseiNumber) return rejected(kMsgHeiseiUntil, 0);
        return date_of(n);
    }

    if (chars.count != kWesternLength) return rejected(kMsgBadDate, std::nullopt);
    const long n = leading_value(chars, 0, kWesternLength);
    if (!all_digits(chars, 0, kWesternLength)) return rejected(kMsgBadDate, n);
    return date_of(n);
}

TypedDate read_typed_date_or_iso(std::string_view text) {
    if (!is_iso_date(text)) return read_typed_date(text);
    std::string digits;
    for (char c : text) {
        if (c != '-') digits += c;
    }
    return read_typed_date(digits);
}

}  // namespace parubo
