// The official holiday list: the published format in both encodings read to
// the same holidays, which are the enacted ones; the CP932 decoding; and
// each kind of bad file refused with its line.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calendar/cp932.h"
#include "calendar/enacted_holidays.h"
#include "calendar/official_holiday_list.h"
#include "test_support.h"

namespace parubo {

// Feeds the holiday-list reader two fixture files and many short inline texts, and compares the
// list or error that comes back with an exact expectation. Published files pass through
// read_fixture, which turns an error into a test failure and an empty list; malformed texts go
// straight to parse_official_holiday_list and need no file on disk. PrintTo has to stay in the
// error type's namespace, outside the unnamed one, for GoogleTest to find it by argument-dependent
// lookup.
void PrintTo(const OfficialListError& e, std::ostream* os) {
    *os << "{reason " << static_cast<int>(e.reason) << ", line " << e.line << ", \"" << e.detail << "\"}";
}

namespace {

using testing::ymd;
using Reason = OfficialListError::Reason;

std::filesystem::path fixture(const char* name) {
    return std::filesystem::path(__FILE__).parent_path() / "data" / name;
}

OfficialHolidayList read_fixture(const char* name) {
    auto result = read_official_holiday_list(fixture(name));
    // ADD_FAILURE records the error and carries on, where an ASSERT macro would not compile in a
    // function that returns a value. The caller then goes on with an empty list, so its later
    // checks can fail as well.
    if (const auto* e = std::get_if<OfficialListError>(&result)) {
        ADD_FAILURE() << english_message(*e, name);
        return {};
    }
    return std::get<OfficialHolidayList>(std::move(result));
}

TEST(OfficialHolidayList, BothPublishedEncodingsGiveTheEnactedHolidays) {
    const OfficialHolidayList cp932 = read_fixture("syukujitsu_2025_2027_cp932.csv");
    const OfficialHolidayList utf8 = read_fixture("syukujitsu_2025_2027_utf8_bom.csv");
    EXPECT_EQ(cp932.encoding, OfficialHolidayList::Encoding::cp932);
    EXPECT_EQ(utf8.encoding, OfficialHolidayList::Encoding::utf8);
    EXPECT_EQ(cp932.holidays, utf8.holidays);
    EXPECT_EQ(cp932.first_year, 2025);
    EXPECT_EQ(cp932.last_year, 2027);

    // The list names substitute and citizens' holidays 休日, the others as the law does.
    std::vector<OfficialHoliday> enacted;
    // The vectors are compared element by element, so the years run upwards and each year's
    // records have to come in the order of the list.
    for (int y = 2025; y <= 2027; ++y) {
        for (const HolidayRecord& h : enacted_holidays(y)) {
            const bool statutory = h.kind == HolidayKind::statutory;
            enacted.push_back({h.date, statutory ? std::string(h.name) : "休日"});
        }
    }
    EXPECT_EQ(cp932.holidays, enacted);

    // 22 September 2026 falls between two holidays and is listed as 休日. The ASSERT guards the
    // dereference on the next line, since a day that is not in the list gives null.
    ASSERT_NE(cp932.on(ymd(2026, 9, 22)), nullptr);
    EXPECT_EQ(cp932.on(ymd(2026, 9, 22))->name, "休日");
    EXPECT_EQ(cp932.on(ymd(2026, 9, 24)), nullptr);
    // Coverage goes by whole years and not by the first and last entry: 31 December 2027 is
    // covered although it is no holiday.
    EXPECT_FALSE(cp932.covers(ymd(2024, 12, 31)));
    EXPECT_TRUE(cp932.covers(ymd(2025, 1, 1)));
    EXPECT_TRUE(cp932.covers(ymd(2027, 12, 31)));
    EXPECT_FALSE(cp932.covers(ymd(2028, 1, 1)));
}

TEST(Cp932, DecodesTheWindowsCharactersAndRefusesBrokenPairs) {
    const struct {
        std::string_view bytes;
        std::string_view utf8;
    } good[] = {
        {"a\\~", "a\\~"},
        {"\x93\xFA\x96\x7B", "日本"},          // a trail byte below 0x80
        {"\xB1\xDF", "\uFF71\uFF9F"},          // half-width katakana ｱﾟ
        {"\x81\x60\x81\x5F", "\uFF5E\uFF3C"},  // ～ and ＼ as Windows maps them
        {"\x87\x40\x87\x90", "\u2460\u2252"},  // NEC row 13: ① and ≒
        {"\xFA\x40\xFC\x4B", "\u2170\u9ED1"},  // IBM extension: ⅰ and the last character, 黑
    };
    for (const auto& c : good) {
        const auto decoded = cp932_to_utf8(c.bytes);
        ASSERT_TRUE(std::holds_alternative<std::string>(decoded)) << c.utf8;
        EXPECT_EQ(std::get<std::string>(decoded), c.utf8);
    }
    // The offset is where the broken character starts. In the second case the good pair takes
    // bytes 0 and 1, so the failure is at 2, the lead byte, and not at 3, the space that spoils
    // it.
    const struct {
        std::string_view bytes;
        std::size_t offset;
    } bad[] = {
        {"ab\x93", 2},            // a lead byte at the end
        {"\x93\xFA\x93\x20", 2},  // a lead byte before a space
        {"\x85\x40", 0},          // a row with no characters
        {"\x81\xFD", 0},          // a trail byte beyond the range
    };
    for (const auto& c : bad) {
        const auto decoded = cp932_to_utf8(c.bytes);
        ASSERT_TRUE(std::holds_alternative<Cp932Failure>(decoded)) << c.offset;
        EXPECT_EQ(std::get<Cp932Failure>(decoded).offset, c.offset);
    }
}

constexpr std::string_view kHeader = "国民の祝日・休日月日,国民の祝日・休日名称\n";

TEST(OfficialHolidayList, RefusesAnythingButTheFormat) {
    const struct {
        const char* what;
        std::string bytes;
        OfficialListError expected;
    } cases[] = {
        {"empty", "", {Reason::wrong_header, 1, ""}},
        {"other header", "月日,名称\n2026/1/1,元日\n", {Reason::wrong_header, 1, ""}},
        {"header only", std::string(kHeader), {Reason::no_entries, 0, ""}},
        {"three fields", std::string(kHeader) + "2026/1/1,元日,x\n", {Reason::not_two_fields, 2, "2026/1/1,元日,x"}},
        {"one field", std::string(kHeader) + "2026/1/1,元日\n2026/1/12\n", {Reason::not_two_fields, 3, "2026/1/12"}},
        {"no such day", std::string(kHeader) + "2026/2/30,x\n", {Reason::not_a_date, 2, "2026/2/30"}},
        {"dashes", std::string(kHeader) + "2026-1-1,元日\n", {Reason::not_a_date, 2, "2026-1-1"}},
        {"short year", std::string(kHeader) + "26/1/1,元日\n", {Reason::not_a_date, 2, "26/1/1"}},
        {"three-digit day", std::string(kHeader) + "2026/1/001,元日\n", {Reason::not_a_date, 2, "2026/1/001"}},
        {"no name", std::string(kHeader) + "2026/1/1, \n", {Reason::no_name, 2, "2026/1/1"}},
        {"right-to-left override in a name", std::string(kHeader) + "2026/1/1,元\u202E日\n",
         {Reason::invisible_character, 2, ""}},
        {"paragraph separator in a name", std::string(kHeader) + "2026/1/1,元\u2029日\n",
         {Reason::invisible_character, 2, ""}},
        {"twice",
         std::string(kHeader) + "2026/1/1,元日\n2026/1/12,成人の日\n2026/01/01,元日\n",
         {Reason::date_twice, 4, "2026/01/01"}},
        {"a year left out", std::string(kHeader) + "2025/1/1,元日\n2027/1/1,元日\n", {Reason::year_missing, 0, "2026"}},
        {"undecodable on line 3",
         "\x8d\x91\x96\xaf\r\n2026/1/1,\x8c\xb3\x93\xfa\r\n2026/1/12,\x93\r\n",
         {Reason::undecodable, 3, ""}},
        {"a byte-order mark and then no UTF-8",
         "\xEF\xBB\xBF" + std::string(kHeader) + "2026/1/1,元日\n2026/1/12,\x90\xAC\n",
         {Reason::undecodable, 3, ""}},
    };
    for (const auto& c : cases) {
        const auto result = parse_official_holiday_list(c.bytes);
        ASSERT_TRUE(std::holds_alternative<OfficialListError>(result)) << c.what;
        EXPECT_EQ(std::get<OfficialListError>(result), c.expected) << c.what;
    }
    // Plain UTF-8, unsorted, with a blank line and CRLF: read and sorted.
    const auto loose =
        parse_official_holiday_list(std::string(kHeader) + "2026/5/3,憲法記念日\r\n\r\n2026/1/1,元日\r\n");
    ASSERT_TRUE(std::holds_alternative<OfficialHolidayList>(loose));
    const auto& list = std::get<OfficialHolidayList>(loose);
    EXPECT_EQ(list.holidays,
              (std::vector<OfficialHoliday>{{ymd(2026, 1, 1), "元日"}, {ymd(2026, 5, 3), "憲法記念日"}}));
}

TEST(OfficialHolidayList, MessagesAndTheSizeLimit) {
    EXPECT_EQ(english_message({Reason::not_a_date, 12, "2027/2/30"}, "syukujitsu.csv"),
              "syukujitsu.csv:12: not a date: 2027/2/30");
    EXPECT_EQ(japanese_message({Reason::not_a_date, 12, "2027/2/30"}, "syukujitsu.csv"),
              "syukujitsu.csv 12行目: 日付として読めません: 2027/2/30");
    EXPECT_EQ(english_message({Reason::year_missing, 0, "2026"}, "s.csv"),
              "s.csv: no holidays listed in a year inside the list's years: 2026");

    const testing::TempFolder folder;
    const auto path = folder.path() / "big.csv";
    // The line feeds alone fill the limit, so the header puts the file over it. Blank lines are
    // otherwise skipped and would end in no_entries, so too_large shows that the size is what
    // stops the read.
    testing::write_bytes(path, std::string(kHeader) + std::string(kOfficialHolidayListLimit, '\n'));
    const auto result = read_official_holiday_list(path);
    ASSERT_TRUE(std::holds_alternative<OfficialListError>(result));
    EXPECT_EQ(std::get<OfficialListError>(result).reason, Reason::too_large);
    // This text alone pins the size itself, because the file above grows with the constant.
    EXPECT_EQ(english_message(std::get<OfficialListError>(result), "big.csv"), "big.csv: larger than 4 MiB");
}

}  // namespace
}  // namespace parubo
