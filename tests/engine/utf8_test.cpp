// The one UTF-8 decoder: what it makes of well-formed characters of every
// length, and of each kind of malformed input, byte by byte.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "dates/utf8.h"

namespace parubo {
namespace {

struct Decoded {
    char32_t code_point;
    std::size_t length;
    bool valid;
    bool operator==(const Decoded&) const = default;
};

void PrintTo(const Decoded& d, std::ostream* os) {
    *os << "{U+" << std::hex << static_cast<unsigned long>(d.code_point) << std::dec << ", " << d.length << ", "
        << (d.valid ? "valid" : "invalid") << "}";
}

// Every character of `text`, decoded one after another.
std::vector<Decoded> decode_all(std::string_view text) {
    std::vector<Decoded> out;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Character c = decode_utf8(text, pos);
        out.push_back({c.valid ? c.code_point : 0, c.length, c.valid});
        pos += c.length;
    }
    return out;
}

constexpr Decoded kBad{0, 1, false};

struct Case {
    const char* name;
    std::string_view text;
    std::vector<Decoded> expected;
};

class Utf8Table : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8Table, DecodesEachCharacterOrByte) {
    const Case& c = GetParam();
    EXPECT_EQ(decode_all(c.text), c.expected);
}

using namespace std::string_view_literals;

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Table,
    ::testing::Values(
        Case{"empty", ""sv, {}}, Case{"ascii", "R1\x7f"sv, {{U'R', 1, true}, {U'1', 1, true}, {0x7F, 1, true}}},
        Case{"nul_is_a_character", "\0a"sv, {{0, 1, true}, {U'a', 1, true}}},
        Case{"two_bytes_lowest_and_highest", "\xC2\x80\xDF\xBF"sv, {{0x80, 2, true}, {0x7FF, 2, true}}},
        Case{"three_bytes", "\xE0\xA0\x80令\xEF\xBF\xBF"sv, {{0x800, 3, true}, {0x4EE4, 3, true}, {0xFFFF, 3, true}}},
        Case{"full_width_digit", "２"sv, {{0xFF12, 3, true}}},
        Case{"around_the_surrogates", "\xED\x9F\xBF\xEE\x80\x80"sv, {{0xD7FF, 3, true}, {0xE000, 3, true}}},
        Case{"four_bytes",
             "\xF0\x90\x80\x80😀\xF4\x8F\xBF\xBF"sv,
             {{0x10000, 4, true}, {0x1F600, 4, true}, {0x10FFFF, 4, true}}},
        // Overlong forms: each byte on its own is no character.
        Case{"overlong_two_bytes", "\xC0\xB0\xC1\xBF"sv, {kBad, kBad, kBad, kBad}},
        Case{"overlong_three_bytes", "\xE0\x80\xB0"sv, {kBad, kBad, kBad}},
        Case{"overlong_four_bytes", "\xF0\x8F\xBF\xBF"sv, {kBad, kBad, kBad, kBad}},
        Case{"surrogates", "\xED\xA0\x80\xED\xBF\xBF"sv, {kBad, kBad, kBad, kBad, kBad, kBad}},
        Case{"beyond_u10ffff", "\xF4\x90\x80\x80"sv, {kBad, kBad, kBad, kBad}},
        Case{"lead_bytes_that_start_nothing", "\xF5\xFE\xFF"sv, {kBad, kBad, kBad}},
        // A cut sequence: the lead and what follows are taken one by one,
        // so the next character is not swallowed.
        Case{"truncated_at_end", "\xE3\x81"sv, {kBad, kBad}},
        Case{"truncated_before_ascii",
             "\xE3\x81"
             "1"sv,
             {kBad, kBad, {U'1', 1, true}}},
        Case{"truncated_four_bytes", "\xF0\x9F\x98"sv, {kBad, kBad, kBad}},
        Case{"stray_continuation",
             "\x80"
             "a\xBF"sv,
             {kBad, {U'a', 1, true}, kBad}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace parubo
