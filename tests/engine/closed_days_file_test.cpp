// The user's closed-days file: the documented example read as a user means
// it, each kind of bad line refused with its line number, and the bounded
// file reading.
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "calendar/closed_days_file.h"
#include "test_support.h"

namespace parubo {
namespace {

using testing::ymd;
using Reason = ClosedDaysError::Reason;

}  // namespace

// GoogleTest finds this overload by argument-dependent lookup in the namespace of the printed
// type, which is why the unnamed namespace is closed before it and reopened after it. Without it a
// failed comparison falls back on GoogleTest's generic output. The reason is printed as its
// enumerator's number.
void PrintTo(const ClosedDaysError& e, std::ostream* os) {
    *os << "{reason " << static_cast<int>(e.reason) << ", line " << e.line << ", \"" << e.detail << "\"}";
}

namespace {

// Parses a text the test takes to be valid. A refusal is recorded as a failure, with "text"
// standing where a file name would, and an empty ClosedDays comes back, so the test runs on and
// its later lookups may fail too.
ClosedDays parsed(std::string_view text) {
    auto result = parse_closed_days(text);
    if (const auto* e = std::get_if<ClosedDaysError>(&result)) {
        ADD_FAILURE() << english_message(*e, "text");
        return {};
    }
    return std::get<ClosedDays>(std::move(result));
}

// "closed 名前", "open 名前" or "-" for a day the file says nothing about.
std::string described(const ClosedDays& days, Date d) {
    const auto day = days.on(d);
    if (!day) return "-";
    return std::string(day->kind == UserDay::Kind::open ? "open " : "closed ") + std::string(day->name);
}

// The example of the header, with a byte-order mark, CRLF, a full-width
// space as separator, a name with spaces and an open day inside a closed range.
constexpr std::string_view kExample =
    "\xEF\xBB\xBF# 会社の休業日\r\n"
    "12/29-1/3               年末年始休業\r\n"
    "8/13-8/16               夏季休業\r\n"
    "\r\n"
    "  2027/4/30\u3000創立記念日  \r\n"
    "2027-08-10-2027-08-12   臨時休業 (設備点検)\r\n"
    "2/29                    うるう日\r\n"
    "open 2027/5/8           土曜営業\r\n"
    "open 2027-08-11\r\n"
    "2027/12/31              大掃除\r\n";

// Days just outside a range are checked beside its ends, so a range one day too long or short
// shows up. 12/29-1/3 has to wrap over the year end, covering 2026/12/29 and 2027/1/1 alike;
// 8/13-8/16 returns in 2030, while the dated 2027/4/30 is gone in 2028. 2/29 must not slide to
// 2027/3/1 in a common year.
TEST(ClosedDaysFile, ReadsTheExampleAsMeant) {
    const ClosedDays days = parsed(kExample);
    const struct {
        Date date;
        const char* expected;
    } cases[] = {
        {ymd(2026, 12, 28), "-"},
        {ymd(2026, 12, 29), "closed 年末年始休業"},
        {ymd(2027, 1, 1), "closed 年末年始休業"},
        {ymd(2027, 1, 3), "closed 年末年始休業"},
        {ymd(2027, 1, 4), "-"},
        {ymd(2030, 8, 12), "-"},
        {ymd(2030, 8, 13), "closed 夏季休業"},
        {ymd(2030, 8, 16), "closed 夏季休業"},
        {ymd(2030, 8, 17), "-"},
        {ymd(2027, 4, 30), "closed 創立記念日"},
        {ymd(2028, 4, 30), "-"},
        {ymd(2027, 8, 9), "-"},
        {ymd(2027, 8, 10), "closed 臨時休業 (設備点検)"},
        {ymd(2027, 8, 11), "open "},  // an open day wins and may have no name
        {ymd(2027, 8, 12), "closed 臨時休業 (設備点検)"},
        {ymd(2027, 8, 13), "closed 夏季休業"},
        {ymd(2027, 5, 8), "open 土曜営業"},
        {ymd(2028, 2, 29), "closed うるう日"},
        {ymd(2027, 3, 1), "-"},
        {ymd(2027, 12, 31), "closed 年末年始休業"},  // the first rule in the file wins
    };
    for (const auto& c : cases) EXPECT_EQ(described(days, c.date), c.expected) << testing::slashed(c.date);
}

// The limit is 366 days, which the leap year 2028 just fills. Its refused neighbour,
// 2027/1/1-2028/1/2 with 365 + 2 = 367 days, stands in the table of bad lines below.
TEST(ClosedDaysFile, RangesOfDatesAreBoundedToAYear) {
    EXPECT_TRUE(std::holds_alternative<ClosedDays>(parse_closed_days("2028/1/1-2028/12/31 閏年の全日\n")));
    const ClosedDays days = parsed("2028/1/1-2028/12/31 閏年の全日\n");
    EXPECT_EQ(described(days, ymd(2027, 12, 31)), "-");
    EXPECT_EQ(described(days, ymd(2028, 12, 31)), "closed 閏年の全日");
    EXPECT_EQ(described(days, ymd(2029, 1, 1)), "-");
}

// Ranges typed naturally, with blanks round the mark, "～" for it, or
// full-width digits: the same range, never a single day named "- 1/4".
TEST(ClosedDaysFile, ReadsNaturalTypingsOfARange) {
    // "～" (U+FF5E) and "〜" (U+301C) look alike but are different characters, so both are tried.
    // None of these texts ends in a line break: the last line must count without one.
    for (const char* line : {"12/29 - 1/4 年末年始休業", "12/29 -1/4 年末年始休業", "12/29- 1/4 年末年始休業",
                             "12/29～1/4 年末年始休業", "12/29 〜 1/4\u3000年末年始休業",
                             "１２/２９－１/４ 年末年始休業", "１２／２９～１／４ 年末年始休業"}) {
        const ClosedDays days = parsed(line);
        EXPECT_EQ(described(days, ymd(2026, 12, 28)), "-") << line;
        EXPECT_EQ(described(days, ymd(2026, 12, 29)), "closed 年末年始休業") << line;
        // Tells a range from a single day: had only 12/29 been read, 1/4 would come out as "-".
        EXPECT_EQ(described(days, ymd(2027, 1, 4)), "closed 年末年始休業") << line;
        EXPECT_EQ(described(days, ymd(2027, 1, 5)), "-") << line;
    }
    const ClosedDays dated = parsed("open ２０２７-８-１０ ～ 2027-8-11\n");
    EXPECT_EQ(described(dated, ymd(2027, 8, 11)), "open ");
}

// Windows Notepad and Excel save Shift_JIS: read as the same rules as the
// UTF-8 text, "～" (0x8160) included.
TEST(ClosedDaysFile, ReadsAShiftJisFileAsItsUtf8Text) {
    // Many second bytes of Shift_JIS characters fall on ASCII letters and are written as such:
    // \x94N is 年. The literal is split after \x60 because a hex escape takes in every hex digit
    // that follows, and the 1 of 1/3 would join it.
    const std::string shift_jis =
        "# \x89\xEF\x8E\xD0\x82\xCC\x8B\x78\x8B\xC6\x93\xFA\r\n"                     // # 会社の休業日
        "12/29\x81\x60" "1/3 \x94N\x96\x96\x94N\x8En\x8Bx\x8B\xC6\r\n"                  // 12/29～1/3 年末年始休業
        "open 2027/5/8 \x93y\x97j\x89\x63\x8B\xC6\r\n";                                      // open 2027/5/8 土曜営業
    // No encoding is passed along: the parser has to find it out from the bytes, here without a
    // byte-order mark, and convert the names so that they equal the UTF-8 literals below.
    const ClosedDays days = parsed(shift_jis);
    EXPECT_EQ(described(days, ymd(2026, 12, 29)), "closed 年末年始休業");
    EXPECT_EQ(described(days, ymd(2027, 1, 3)), "closed 年末年始休業");
    EXPECT_EQ(described(days, ymd(2027, 1, 4)), "-");
    EXPECT_EQ(described(days, ymd(2027, 5, 8)), "open 土曜営業");
}

struct BadCase {
    const char* what;
    std::string text;
    ClosedDaysError expected;
};

TEST(ClosedDaysFile, RefusesTheWholeFileAtTheFirstBadLine) {
    // Lines count from 1, comments and blank lines included: the first case reports 3 after a
    // comment and a good rule. The detail quotes the date part, or a name that is too long, and
    // stays empty for control, invisible or undecodable characters. "1/5 - 始業" gives "1/5 -"
    // because a mark after a date begins a range, whose second end is then missing. In the last
    // case \x93\xFA would be valid Shift_JIS, but the byte-order mark rules that reading out.
    const BadCase cases[] = {
        {"no such day", "# ok\n12/29-12/30 年末休業\n2027-02-30 x\n", {Reason::not_a_date, 3, "2027-02-30"}},
        {"no such yearly day", "2/30 x\n", {Reason::not_a_date, 1, "2/30"}},
        {"month 13", "13/1 x\n", {Reason::not_a_date, 1, "13/1"}},
        {"yearly day with a dash", "12-29 x\n", {Reason::not_a_date, 1, "12-29"}},
        {"mixed marks in a date", "2027/4-30 x\n", {Reason::not_a_date, 1, "2027/4-30"}},
        {"two-digit year", "27/4/30 x\n", {Reason::not_a_date, 1, "27/4/30"}},
        {"five-digit number", "20270/4/30 x\n", {Reason::not_a_date, 1, "20270/4/30"}},
        {"three-digit month", "2027/004/30 x\n", {Reason::not_a_date, 1, "2027/004/30"}},
        {"three-digit yearly day", "12/029 x\n", {Reason::not_a_date, 1, "12/029"}},
        {"yearly and dated mixed", "2027/12/29-1/3 x\n", {Reason::not_a_date, 1, "2027/12/29-1/3"}},
        {"a word", "休業 12/29\n", {Reason::not_a_date, 1, "休業"}},
        {"open and nothing", "open\n", {Reason::not_a_date, 1, ""}},
        {"trailing mark", "12/29- x\n", {Reason::not_a_date, 1, "12/29-"}},
        {"a name that starts with a mark", "1/5 - 始業\n", {Reason::not_a_date, 1, "1/5 -"}},
        {"an era date", "令和9年6月15日 x\n", {Reason::other_date_form, 1, "令和9年6月15日"}},
        {"a clerk's date", "R8.5.10 x\n", {Reason::other_date_form, 1, "R8.5.10"}},
        {"a name without a blank", "12/29年末 x\n", {Reason::other_date_form, 1, "12/29年末"}},
        {"backwards", "2027/8/12-2027/8/10 x\n", {Reason::range_backwards, 1, "2027/8/12-2027/8/10"}},
        {"367 days", "2027/1/1-2028/1/2 x\n", {Reason::range_too_long, 1, "2027/1/1-2028/1/2"}},
        {"no name", "\r\n2027/4/30  \r\n", {Reason::missing_name, 2, "2027/4/30"}},
        {"long name", "1/5 " + std::string(65, 'x') + "\n", {Reason::name_too_long, 1, std::string(65, 'x')}},
        {"control character", "1/5 a\x01z\n", {Reason::control_character, 1, ""}},
        {"C1 control in the name", "1/5 a\u0085z\n", {Reason::invisible_character, 1, ""}},
        {"right-to-left override", "1/5 \u202Eabc\n", {Reason::invisible_character, 1, ""}},
        {"line separator", "1/5 上\u2028下\n", {Reason::invisible_character, 1, ""}},
        {"neither UTF-8 nor Shift_JIS", "1/5 a\n1/6 b\n1/7 \x93\n", {Reason::undecodable, 3, ""}},
        {"neither, in a comment", "# \x81 \n", {Reason::undecodable, 1, ""}},
        {"a byte-order mark says UTF-8", "\xEF\xBB\xBF" "1/5 a\n1/7 \x93\xFA\n", {Reason::undecodable, 2, ""}},
    };
    for (const BadCase& c : cases) {
        const auto result = parse_closed_days(c.text);
        // ASSERT leaves the whole test, later cases included, because std::get below would throw
        // on a text that was accepted.
        ASSERT_TRUE(std::holds_alternative<ClosedDaysError>(result)) << c.what;
        EXPECT_EQ(std::get<ClosedDaysError>(result), c.expected) << c.what;
    }
    // 64 characters (not bytes) is still a name.
    std::string longest;
    // 休 takes three bytes in UTF-8, so this name has 192 bytes and passes only if characters are
    // counted. The refused name above has 65, one over the limit.
    for (int i = 0; i < 64; ++i) longest += "休";
    EXPECT_TRUE(std::holds_alternative<ClosedDays>(parse_closed_days("1/5 " + longest)));
}

TEST(ClosedDaysFile, MessagesNameTheFileTheLineAndTheFault) {
    // A line from the file is echoed short and escaped, however long.
    const ClosedDaysError long_line{Reason::not_a_date, 2, "\x1b[31m" + std::string(1000000, '9')};
    // The detail has 1 + 4 + 1000000 = 1000005 bytes: the escape character, "[31m" and the nines.
    // The echo stops after 64 characters, 1 + 4 + 59, the escape character counting as one
    // although it is written as four. Unescaped, it could switch a terminal's colour.
    EXPECT_EQ(english_message(long_line, "c.txt"),
              "c.txt:2: not a date: \\x1b[31m" + std::string(59, '9') + "… (1000005 bytes)");
    const ClosedDaysError reversed{Reason::not_a_date, 1, "1/5\u202E"};
    EXPECT_EQ(english_message(reversed, "c.txt"), "c.txt:1: not a date: 1/5\\u202e");
    const ClosedDaysError bad_date{Reason::not_a_date, 3, "2027-02-30"};
    EXPECT_EQ(english_message(bad_date, "closed.txt"), "closed.txt:3: not a date: 2027-02-30");
    EXPECT_EQ(japanese_message(bad_date, "closed.txt"), "closed.txt 3行目: 日付として読めません: 2027-02-30");
    const ClosedDaysError no_name{Reason::missing_name, 7, "2027/4/30"};
    EXPECT_EQ(english_message(no_name, "c.txt"), "c.txt:7: a closed day needs a name: 2027/4/30");
    const ClosedDaysError bad_bytes{Reason::undecodable, 2, ""};
    EXPECT_EQ(english_message(bad_bytes, "c.txt"), "c.txt:2: neither UTF-8 nor Shift_JIS text");
    EXPECT_EQ(japanese_message(bad_bytes, "c.txt"), "c.txt 2行目: UTF-8でもShift_JISでもありません");
    const ClosedDaysError too_large{Reason::too_large, 0, ""};
    EXPECT_EQ(english_message(too_large, "c.txt"), "c.txt: larger than 1 MiB");
    EXPECT_EQ(japanese_message(too_large, "c.txt"), "c.txt: 1 MiBを超えています");
}

TEST(ClosedDaysFile, ReadsOnlyARegularFileOfAtMostOneMebibyte) {
    const testing::TempFolder folder;
    const auto path = folder.path() / "closed.txt";

    // Exactly the limit: comment lines padding a valid rule.
    std::string text = "12/29-1/3 年末年始休業\n";
    // The 2 taken off is for the # and the line break: size + 1 + (limit - size - 2) + 1 = limit.
    // Sizes are in bytes, so the Japanese name counts with its full UTF-8 length.
    text += "#" + std::string(kClosedDaysFileLimit - text.size() - 2, 'x') + "\n";
    ASSERT_EQ(text.size(), kClosedDaysFileLimit);
    testing::write_bytes(path, text);
    const auto at_limit = read_closed_days_file(path);
    ASSERT_TRUE(std::holds_alternative<ClosedDays>(at_limit));
    EXPECT_EQ(described(std::get<ClosedDays>(at_limit), ymd(2027, 1, 2)), "closed 年末年始休業");

    // The extra byte is just an empty line, which the parser accepts, so the refusal can come from
    // the size alone.
    testing::write_bytes(path, text + "\n");
    const auto over = read_closed_days_file(path);
    ASSERT_TRUE(std::holds_alternative<ClosedDaysError>(over));
    EXPECT_EQ(std::get<ClosedDaysError>(over).reason, Reason::too_large);

    // An existing folder is refused for its type, which must stay distinct from the path below
    // with nothing behind it.
    const auto folder_read = read_closed_days_file(folder.path());
    ASSERT_TRUE(std::holds_alternative<ClosedDaysError>(folder_read));
    EXPECT_EQ(std::get<ClosedDaysError>(folder_read).reason, Reason::not_a_regular_file);

    const auto missing = read_closed_days_file(folder.path() / "none.txt");
    ASSERT_TRUE(std::holds_alternative<ClosedDaysError>(missing));
    EXPECT_EQ(std::get<ClosedDaysError>(missing).reason, Reason::cannot_open);
    EXPECT_EQ(std::get<ClosedDaysError>(missing).line, 0u);
}

}  // namespace
}  // namespace parubo
