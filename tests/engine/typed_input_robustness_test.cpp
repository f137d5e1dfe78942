// Whatever lands in the entry box - a huge paste, control characters,
// full-width digits, emoji, bytes that are not UTF-8 - Enter answers at once
// with "月日不正！" (or the era message the rules give) and leaves the current
// date and its results as they were. Only ASCII digits ever make a date.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>

#include "window/date_entry.h"
#include "test_support.h"
#include "dates/utf8.h"

namespace parubo {
namespace {

using testing::text_of;
using Kind = EnterOutcome::Kind;

// A window that has shown 2019/09/01 (a Sunday, paid on Monday 09/02).
Module1 showing_a_date() {
    Module1 m = testing::default_module();
    const EnterOutcome first = press_enter(m, "20190901");
    EXPECT_EQ(first.kind, Kind::Accepted);
    return m;
}

void expect_date_kept(const Module1& m) {
    EXPECT_EQ(text_of(m.NENGAPPI), "2019/09/01");
    EXPECT_EQ(m.TAISHONEN, 2019);
    EXPECT_EQ(m.TAISHOTSUKI, 9);
    EXPECT_EQ(m.TAISHOBI, 1);
    ASSERT_TRUE(m.KAKUTEIBI.has_value());
    EXPECT_EQ(*m.KAKUTEIBI, testing::ymd(2019, 9, 2));
}

std::string repeated(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

struct OddText {
    const char* name;
    std::string text;
    long nyuryokuchi_after;  // 20190901 where the typed value is never stored
};

class OddTextTest : public ::testing::TestWithParam<OddText> {};

TEST_P(OddTextTest, IsRejectedAsBadDateAndKeepsTheShownDate) {
    const OddText& c = GetParam();
    Module1 m = showing_a_date();
    const EnterOutcome out = press_enter(m, c.text);
    EXPECT_EQ(out.kind, Kind::Rejected);
    EXPECT_EQ(out.message, kMsgBadDate);
    EXPECT_FALSE(out.accepted.has_value());
    EXPECT_EQ(m.NYURYOKUCHI, c.nyuryokuchi_after);
    expect_date_kept(m);
}

void PrintTo(const OddText& c, std::ostream* os) { *os << c.name; }

INSTANTIATE_TEST_SUITE_P(
    TypedInput, OddTextTest,
    ::testing::Values(
        // Pastes far longer than a date.
        OddText{"paste_of_10000_digits", std::string(10000, '1'), 20190901},
        OddText{"paste_of_10000_kanji", repeated("年", 10000), 20190901},
        OddText{"paste_of_a_date_10000_times", repeated("20190901", 1250), 20190901},
        // Control characters where digits belong; the count is still 8.
        OddText{"tab_inside", "2019\t901", 2019},
        OddText{"nul_inside",
                std::string("2019\0"
                            "901",
                            8),
                2019},
        OddText{"line_break_at_end", "2019090\n", 2019090}, OddText{"carriage_return_first", "\r2019090", 0},
        OddText{"escape_and_delete",
                "\x1b"
                "201909\x7f",
                0},
        OddText{"era_letter_then_controls", "R\x01\x02\x03\x04\x05\x06", 20180000},
        // Full-width and other Unicode digits are not digits here.
        OddText{"full_width_digits", "２０１９０９０１", 0}, OddText{"arabic_indic_digits", "٢٠١٩٠٩٠١", 0},
        OddText{"era_with_full_width_digits", "R０１０９０１", 20180000},
        OddText{"digits_then_full_width", "201909０１", 201909},
        // Emoji: one character each, however many bytes.
        OddText{"eight_emoji", repeated("😀", 8), 0}, OddText{"emoji_among_digits", "2019😀901", 2019},
        OddText{"era_with_emoji", "R01😀901", 20180001},
        OddText{"family_emoji_sequence", "👨‍👩‍👧‍👦2019", 20190901},
        OddText{"combining_mark", "2019090\xCC\x81", 2019090},
        // Bytes that are not UTF-8 count one character each.
        OddText{"eight_ff_bytes", std::string(8, '\xFF'), 0}, OddText{"lone_continuation_byte", "2019090\x80", 2019090},
        OddText{"sequence_cut_short", "201909\xE3\x81", 201909}, OddText{"overlong_zero", "201909\xC0\xB0", 201909},
        OddText{"encoded_surrogate", "20190\xED\xA0\x80", 20190},
        OddText{"beyond_unicode", "2019\xF4\x90\x80\x80", 2019},
        OddText{"era_letter_and_bad_bytes", "R\xFE\xFE\xFE\xFE\xFE\xFE", 20180000}),
    [](const ::testing::TestParamInfo<OddText>& info) { return std::string(info.param.name); });

// An overlong or cut sequence must not hide a digit or a letter from the
// count: "R" plus seven bytes of which two make no character is 8 characters.
// Eight characters are read as a date (its digits give the number the box
// remembers); any other count is a bad date with no number at all.
TEST(TypedInputTest, InvalidBytesAreCountedOneEach) {
    EXPECT_EQ(read_typed_date("2019090\xFF").number, 2019090);
    EXPECT_EQ(read_typed_date("201909\xE3\x81").number, 201909);
    EXPECT_EQ(read_typed_date("201909\xC0\xB0").number, 201909);
    EXPECT_EQ(read_typed_date("20190\xED\xA0\x80").number, 20190);
    EXPECT_EQ(read_typed_date("日本201909").number, 0);
    EXPECT_EQ(read_typed_date("😀2019090").number, 0);
    EXPECT_EQ(read_typed_date("😀😀2019090").number, std::nullopt);
    EXPECT_EQ(read_typed_date(repeated("😀", 10000)).number, std::nullopt);
    EXPECT_EQ(read_typed_date(repeated("😀", 10000)).message, kMsgBadDate);
}

// The box starts empty: a paste before any date is still just a bad date,
// and the empty Enter after it still asks for a date.
TEST(TypedInputTest, PasteBeforeAnyDateThenEmptyEnter) {
    Module1 m = testing::default_module();
    const EnterOutcome pasted = press_enter(m, std::string(10000, '9'));
    EXPECT_EQ(pasted.message, kMsgBadDate);
    EXPECT_EQ(m.NYURYOKUCHI, 0);
    EXPECT_EQ(press_enter(m, "").kind, Kind::PleaseType);
    EXPECT_FALSE(m.NENGAPPI.has_value());
}

// A paste of many megabytes is read once, in linear time: Enter returns well
// within the blink of an eye even under the sanitizers.
TEST(TypedInputTest, HugePasteAnswersQuickly) {
    Module1 m = showing_a_date();
    const std::string paste = repeated("20190901😀\xFF", 200000);  // 2.6 MB
    const auto begin = std::chrono::steady_clock::now();
    const EnterOutcome out = press_enter(m, paste);
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    EXPECT_EQ(out.message, kMsgBadDate);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), 1000);
    expect_date_kept(m);
}

// True when `text` has one of the two shapes a date can be typed in.
bool date_shaped(std::string_view text) {
    const auto digits = [&](std::size_t from) {
        for (std::size_t i = from; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        return true;
    };
    if (text.size() == 8) return digits(0);
    return text.size() == 7 && std::string_view("RrHhSs").find(text[0]) != std::string_view::npos && digits(1);
}

// Random bytes, weighted toward digits and era letters so that some make
// dates: every outcome is one of the four kinds with its own message, and
// only a date-shaped text is ever accepted.
TEST(TypedInputTest, RandomTextsNeverMakeADateFromAnythingButDigits) {
    std::mt19937 random(20190901);
    const std::string alphabet = std::string("0123456789RrHhSs\xFF\xE3\x81\x80 \t,/") + std::string(1, '\0');
    Module1 m = showing_a_date();
    for (int round = 0; round < 20000; ++round) {
        std::string text(random() % 11, '\0');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        const EnterOutcome out = press_enter(m, text);
        switch (out.kind) {
            case Kind::Accepted:
                ASSERT_TRUE(date_shaped(text)) << "accepted " << ::testing::PrintToString(text);
                ASSERT_TRUE(out.accepted.has_value());
                EXPECT_TRUE(m.NENGAPPI.has_value());
                break;
            case Kind::Rejected:
                ASSERT_TRUE(out.message == kMsgBadDate || out.message == kMsgReiwaFrom ||
                            out.message == kMsgHeiseiUntil)
                    << std::string(out.message);
                break;
            case Kind::PleaseType: ASSERT_TRUE(text.empty()); break;
            case Kind::Ignored: ASSERT_TRUE(text.empty()); break;
        }
    }
}

}  // namespace
}  // namespace parubo
