/*
 * Checks the CSV and iCalendar text helpers on their own, then whole outputs of the payment and
 * holiday writers. The writer tests share one path: make_writer is given a string to fill, then
 * come begin, the rows, possibly a rejected input, and end, and the string is compared with the
 * expected bytes. Payment rows start from one worked example, which a test copies and alters when
 * it needs another date or input. iCalendar output is mostly compared after unfolding, so those
 * expectations do not depend on where a long line was cut, while the folding rules are checked on
 * the way.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "escaping.h"
#include "writer.h"

namespace {

using namespace parubo::cli;
using parubo::Date;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

Date ymd(int y, unsigned m, unsigned d) { return Date{year{y}, month{m}, day{d}}; }

// A comma, a quote, CR or LF forces quotes around the field, and each quote inside is doubled: a
// field holding one quote comes out as four, two around it and two for itself.
TEST(CsvText, FieldsQuotedOnlyWhenTheyMustBe) {
    struct Case {
        const char* name;
        std::string field;
        std::string written;
    };
    const Case cases[] = {
        {"plain", "2019/11/02", "2019/11/02"},
        {"empty", "", ""},
        {"Japanese with spaces", "　2019/11/05 火曜日", "　2019/11/05 火曜日"},
        {"comma", "a,b", "\"a,b\""},
        {"quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
        {"only a quote", "\"", "\"\"\"\""},
        {"LF", "line 1\nline 2", "\"line 1\nline 2\""},
        {"CR", "a\rb", "\"a\rb\""},
        {"CRLF", "a\r\nb", "\"a\r\nb\""},
        {"semicolon needs nothing", "a;b", "a;b"},
    };
    for (const auto& c : cases) {
        std::string out;
        append_csv_field(out, c.field);
        EXPECT_EQ(out, c.written) << c.name;
    }
}

TEST(CsvText, RecordEndsWithCrLf) {
    std::string out;
    append_csv_record(out, {"a", "", "b,c"});
    // A record of one empty field is just its line end, which is why the expected text closes with
    // two CRLFs in a row.
    append_csv_record(out, {""});
    EXPECT_EQ(out, "a,,\"b,c\"\r\n\r\n");
}

TEST(IcsText, TextValuesEscaped) {
    struct Case {
        const char* name;
        std::string text;
        std::string escaped;
    };
    // CRLF must be taken as a pair before a lone CR or LF is looked at, or it would give two
    // escaped breaks. The control-character literal is split before its last letter because a hex
    // escape takes every hex digit that follows, and c is one.
    const Case cases[] = {
        {"plain Japanese", "日曜日＋文化の日の振替休日", "日曜日＋文化の日の振替休日"},
        {"backslash", "a\\b", "a\\\\b"},
        {"comma and semicolon", "a,b;c", "a\\,b\\;c"},
        {"LF", "a\nb", "a\\nb"},
        {"CRLF is one break", "a\r\nb", "a\\nb"},
        {"lone CR", "a\rb", "a\\nb"},
        {"tab kept, other controls dropped",
         "a\tb\x01\x7f"
         "c",
         "a\tbc"},
        {"colon needs nothing", "12:00", "12:00"},
    };
    for (const auto& c : cases) {
        std::string out;
        append_ics_text(out, c.text);
        EXPECT_EQ(out, c.escaped) << c.name;
    }
}

// Splits written content lines at CRLF, and checks what every folded line
// must keep: at most 75 octets, continuations starting with one space, no
// character cut in two. Returns the unfolded lines.
std::vector<std::string> unfold_checked(const std::string& written) {
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < written.size()) {
        const auto end = written.find("\r\n", pos);
        EXPECT_NE(end, std::string::npos) << "line not ended by CRLF";
        // EXPECT does not leave the function, so the loop has to stop here: npos + 2 wraps round
        // to 1, and the scan would start over near the front without end.
        if (end == std::string::npos) break;
        const std::string physical = written.substr(pos, end - pos);
        // The CRLF is already cut off, so the limit counts the octets of the line without its line
        // end.
        EXPECT_LE(physical.size(), kIcsLineOctets) << physical;
        // Splitting took out the CRLF pairs, so this can only find a CR or LF standing alone
        // inside a line.
        EXPECT_EQ(physical.find_first_of("\r\n"), std::string::npos);
        // A leading space is the sole sign of a continuation, so a content line passed through
        // here must not itself begin with a space.
        if (!physical.empty() && physical[0] == ' ') {
            EXPECT_FALSE(lines.empty());
            // UTF-8 octets after the first of a character have the form 10xxxxxx, so masking with
            // 0xC0 gives 0x80 for them. The 'x' stands in when a continuation holds nothing but
            // its space, and passes the check.
            const auto first = static_cast<unsigned char>(physical.size() > 1 ? physical[1] : 'x');
            EXPECT_NE(first & 0xC0, 0x80) << "a fold fell inside a character";
            // Only the one space added by the fold is removed; a space belonging to the text comes
            // after it and stays. The test for an empty list is needed because back() on an empty
            // vector is undefined.
            if (!lines.empty()) lines.back() += physical.substr(1);
        } else {
            lines.push_back(physical);
        }
        pos = end + 2;
    }
    return lines;
}

TEST(IcsText, LongLinesFoldedAtCharacterBoundaries) {
    struct Case {
        const char* name;
        std::string line;
        std::size_t physical_lines;
    };
    const std::string kana = "あいうえおかきくけこ";  // 30 octets
    // A continuation spends one of its 75 octets on the leading space and so carries 74 of
    // content: 149 octets fit two lines, 150 need three. With DESCRIPTION: the first line is
    // exactly full, 12 + 21 × 3 = 75. In the last case 73 + 4 would be 77, so the first line stops
    // at 73.
    const Case cases[] = {
        {"empty", "", 1},
        {"exactly 75 octets", std::string(75, 'a'), 1},
        {"76 octets", std::string(76, 'a'), 2},
        {"75 plus a full continuation", std::string(75 + 74, 'a'), 2},
        {"one octet more", std::string(75 + 74 + 1, 'a'), 3},
        {"three-octet characters", "DESCRIPTION:" + kana + kana + kana, 2},
        {"cut would fall one octet into a character", "X" + kana + kana + kana, 2},
        {"cut would fall two octets into a character", "XY" + kana + kana + kana, 2},
        {"four-octet characters", std::string(73, 'a') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2},
    };
    for (const auto& c : cases) {
        std::string out;
        append_ics_line(out, c.line);
        const auto lines = unfold_checked(out);
        // However many folds were made, unfolding must give back a single line. ASSERT ends the
        // test here, so lines[0] is not read from an empty list.
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0], c.line) << c.name;
        // Each physical line ends in CRLF and the contents hold no LF, so counting LFs counts the
        // physical lines.
        EXPECT_EQ(static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n')), c.physical_lines) << c.name;
    }
}

TEST(IcsText, FoldedLineKeepsWholeCharactersAtTheCut) {
    // 74 ASCII octets and then a three-octet character: the first line must
    // end before it (74 octets), not after its first octet.
    std::string out;
    append_ics_line(out, std::string(74, 'a') + "あい");
    EXPECT_EQ(out, std::string(74, 'a') + "\r\n あい\r\n");
}

// The worked example: 2019/11/02 pays on 2019/11/05.
struct Example {
    // The two empty entries at the end are deliberate: the text, CSV and iCalendar outputs leave
    // them out, and JSON keeps them.
    std::array<std::string, 5> reasons{"2019/11/02は 土曜日", "2019/11/03は 日曜日／文化の日",
                                       "2019/11/04は 日曜日＋文化の日の振替休日", "", ""};
    // The values go in by position, so their order must follow the fields of PaymentRow. Skipped
    // is 3 for the 2nd, 3rd and 4th of November. The projected flag is not given here and is
    // expected as false in the outputs.
    PaymentRow row() const {
        return {"20191102", ymd(2019, 11, 2), "土曜日", "2019/11/02", ymd(2019, 11, 5),
                "火曜日",   "　2019/11/05",   3,        reasons};
    }
};

std::string write_payments(OutputFormat format, const std::vector<PaymentRow>& rows,
                           std::string_view rejected_input = {}) {
    std::string out;
    auto writer = make_writer(format, RowKind::Payments, out, {"law", "next"});
    writer->begin();
    for (const auto& row : rows) writer->row(row);
    // An empty rejected_input means no rejected call at all, so an empty typed line cannot be
    // tested through this helper. The rejected input follows all the rows and carries a fixed
    // error text.
    if (!rejected_input.empty()) writer->rejected(rejected_input, "月日不正！");
    writer->end();
    return out;
}

TEST(PaymentWriters, TextBlocksWithBlankLineBetweenAndEmptyReasonsLeftOut) {
    const Example example;
    // The rejected "x" leaves no trace in the text format, not even a blank line after the last
    // block.
    EXPECT_EQ(write_payments(OutputFormat::Text, {example.row(), example.row()}, "x"),
              "年月日：2019/11/02 土曜日\n"
              "パルボ：　2019/11/05 火曜日\n"
              "　2019/11/02は 土曜日\n"
              "　2019/11/03は 日曜日／文化の日\n"
              "　2019/11/04は 日曜日＋文化の日の振替休日\n"
              "\n"
              "年月日：2019/11/02 土曜日\n"
              "パルボ：　2019/11/05 火曜日\n"
              "　2019/11/02は 土曜日\n"
              "　2019/11/03は 日曜日／文化の日\n"
              "　2019/11/04は 日曜日＋文化の日の振替休日\n");
}

// JSON keeps every reason it is given: the window's five lines with their
// empty ones, or one per skipped day.
TEST(PaymentWriters, JsonLinesWithErrorObject) {
    const Example example;
    EXPECT_EQ(write_payments(OutputFormat::Json, {example.row()}, "2019-02-30"),
              R"({"input": "20191102", "date": "2019/11/02", "weekday": "土曜日", "date_text": "2019/11/02", )"
              R"("payday": "2019/11/05", "payday_weekday": "火曜日", "payday_text": "　2019/11/05", "skipped": 3, )"
              R"("reasons": ["2019/11/02は 土曜日", "2019/11/03は 日曜日／文化の日", )"
              R"("2019/11/04は 日曜日＋文化の日の振替休日", "", ""], "projected": false})"
              "\n"
              R"({"input": "2019-02-30", "error": "月日不正！"})"
              "\n");
}

TEST(PaymentWriters, CsvHeaderRowsAndErrorRow) {
    const Example example;
    PaymentRow typed_oddly = example.row();
    typed_oddly.input = "a,\"b\"";
    // The non-empty reasons share one cell, joined by a bare LF, which forces the quotes. The
    // rejected row still fills all eleven columns: the input, eight empty cells, the error, and an
    // empty projected cell.
    EXPECT_EQ(write_payments(OutputFormat::Csv, {typed_oddly}, "2019-02-30"),
              "input,date,weekday,date_text,payday,payday_weekday,payday_text,skipped,reasons,error,projected\r\n"
              "\"a,\"\"b\"\"\",2019/11/02,土曜日,2019/11/02,2019/11/05,火曜日,　2019/11/05,3,"
              "\"2019/11/02は 土曜日\n2019/11/03は 日曜日／文化の日\n2019/11/04は 日曜日＋文化の日の振替休日\",,false\r\n"
              "2019-02-30,,,,,,,,,月日不正！,\r\n");
}

// What was typed reaches a spreadsheet as text: a cell a spreadsheet would
// evaluate as a formula gets a leading apostrophe, and bytes that are no
// UTF-8 or no visible character become U+FFFD, in the input cell of resolved
// and rejected dates alike. The program's own cells are left as they are.
TEST(PaymentWriters, CsvTypedTextNeverAFormulaAndAlwaysUtf8) {
    const std::string kBad = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string typed;
        std::string cell;
    };
    // The leading TAB and CR get the apostrophe even though they are themselves replaced by
    // U+FFFD. Octets that cannot be decoded give one U+FFFD each, so the cut-off pair e6 97 gives
    // two, while the properly encoded three-octet override gives one. The override's literal is
    // split so that the 2 is not read as part of the hex escape.
    const Case cases[] = {
        {"formula", "=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
        {"at", "@SUM(1+1)", "'@SUM(1+1)"},
        {"plus", "+1", "'+1"},
        {"minus", "-2+3", "'-2+3"},
        {"leading TAB", "\t=1", "'" + kBad + "=1"},
        {"leading CR", "\r=1", "'" + kBad + "=1"},
        {"sign inside is no formula", "2019-02-30", "2019-02-30"},
        {"NUL, ESC, DEL and a C1 control", std::string("a\0b\x1b[31mc\x7f\xc2\x85", 11),
         "a" + kBad + "b" + kBad + "[31mc" + kBad + kBad},
        {"bytes that are no UTF-8", "\xff\xfe\xe6\x97", kBad + kBad + kBad + kBad},
        {"right-to-left override", "1\xe2\x80\xae" "2", "1" + kBad + "2"},
        {"Japanese kept", "２０１９年", "２０１９年"},
    };
    const Example example;
    for (const auto& c : cases) {
        PaymentRow row = example.row();
        row.input = c.typed;
        // The same typed text goes in as a resolved row and as a rejected input, so one output
        // shows both input cells. It must not be empty, or no rejected row is written.
        const std::string out = write_payments(OutputFormat::Csv, {row}, c.typed);
        const std::string header =
            "input,date,weekday,date_text,payday,payday_weekday,payday_text,skipped,reasons,error,projected\r\n";
        const std::string resolved = c.cell + ",2019/11/02,土曜日,2019/11/02,2019/11/05,火曜日,　2019/11/05,3,";
        EXPECT_EQ(out.substr(0, header.size() + resolved.size()), header + resolved) << c.name;
        // The output's final CRLF starts at size - 2, so searching back from size - 3 finds the
        // one before it, and + 2 lands on the start of the last record. This works because typed
        // CRs are replaced and reasons are joined by LF alone, leaving CRLF only at record ends.
        EXPECT_EQ(out.substr(out.rfind("\r\n", out.size() - 3) + 2), c.cell + ",,,,,,,,,月日不正！,\r\n") << c.name;
    }
}

TEST(PaymentWriters, IcsOneAllDayEventOnThePayday) {
    const Example example;
    const std::string out = write_payments(OutputFormat::Ics, {example.row()}, "x");
    const auto lines = unfold_checked(out);
    // The rejected "x" adds no event. The UID joins the date, the payday and the two run names,
    // and DTSTAMP comes from the payday rather than the clock, so the same rows give the same
    // bytes. DTEND is the day after because iCalendar's end date is exclusive.
    const std::vector<std::string> expected = {
        "BEGIN:VCALENDAR",
        "VERSION:2.0",
        "PRODID:-//parubo//parubo-cli " PARUBO_VERSION "//JA",
        "CALSCALE:GREGORIAN",
        "BEGIN:VEVENT",
        "UID:20191102-20191105-law-next@parubo",
        "DTSTAMP:20191105T000000Z",
        "DTSTART;VALUE=DATE:20191105",
        "DTEND;VALUE=DATE:20191106",
        "SUMMARY:支払日（約定日 2019/11/02）",
        "DESCRIPTION:年月日：2019/11/02 土曜日\\nパルボ：　2019/11/05 火曜日\\n　2019/11/02は 土曜日\\n"
        "　2019/11/03は 日曜日／文化の日\\n　2019/11/04は 日曜日＋文化の日の振替休日",
        "TRANSP:TRANSPARENT",
        "END:VEVENT",
        "END:VCALENDAR",
    };
    EXPECT_EQ(lines, expected);
}

// The same due date twice (typed twice, or reached again by an overlapping
// run of months) is one event: a calendar program takes a UID once.
TEST(PaymentWriters, IcsWritesEachUidOnce) {
    const Example example;
    PaymentRow later_month = example.row();
    later_month.date = ymd(2019, 12, 2);
    later_month.payday = ymd(2019, 12, 2);
    const auto lines =
        unfold_checked(write_payments(OutputFormat::Ics, {example.row(), later_month, example.row(), later_month}));
    std::vector<std::string> uids;
    for (const auto& line : lines) {
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        if (line.rfind("UID:", 0) == 0) uids.push_back(line);
    }
    EXPECT_EQ(uids, (std::vector<std::string>{"UID:20191102-20191105-law-next@parubo",
                                              "UID:20191202-20191202-law-next@parubo"}));
}

TEST(PaymentWriters, IcsDtEndIsTheNextDayAcrossTheYearEnd) {
    const Example example;
    PaymentRow row = example.row();
    // Only the payday changes; the row's weekday and text still belong to the example, which does
    // not matter to the one line checked.
    row.payday = ymd(2019, 12, 31);
    const auto lines = unfold_checked(write_payments(OutputFormat::Ics, {row}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "DTEND;VALUE=DATE:20200101"), lines.end());
}

TEST(PaymentWriters, IcsLeavesOutADateWithoutPayday) {
    const Example example;
    PaymentRow row = example.row();
    row.payday.reset();
    const std::string out = write_payments(OutputFormat::Ics, {row});
    EXPECT_EQ(out.find("BEGIN:VEVENT"), std::string::npos);
    // The calendar must still be closed properly when it holds no event.
    EXPECT_NE(out.find("END:VCALENDAR\r\n"), std::string::npos);
}

TEST(HolidayWriters, EveryFormat) {
    // The second row differs from the first in its era date text and its projected flag, so the
    // expected outputs show that date stays Gregorian while date_text is passed on as given. The
    // first row leaves projected out and is expected as false.
    const HolidayRow rows[] = {
        {ymd(2026, 9, 21), "月曜日", "2026/09/21", "敬老の日", "statutory"},
        {ymd(2026, 9, 22), "火曜日", "令和08年09月22日", "国民の休日", "citizens", true},
    };
    struct Case {
        OutputFormat format;
        std::string expected;
    };
    const Case cases[] = {
        {OutputFormat::Text, "2026/09/21 月曜日 敬老の日\n令和08年09月22日 火曜日 国民の休日 （予測）\n"},
        {OutputFormat::Json,
         R"({"date": "2026/09/21", "weekday": "月曜日", "date_text": "2026/09/21", "name": "敬老の日", )"
         R"("kind": "statutory", "projected": false})"
         "\n"
         R"({"date": "2026/09/22", "weekday": "火曜日", "date_text": "令和08年09月22日", "name": "国民の休日", )"
         R"("kind": "citizens", "projected": true})"
         "\n"},
        {OutputFormat::Csv,
         "date,weekday,date_text,name,kind,projected\r\n"
         "2026/09/21,月曜日,2026/09/21,敬老の日,statutory,false\r\n"
         "2026/09/22,火曜日,令和08年09月22日,国民の休日,citizens,true\r\n"},
    };
    for (const auto& c : cases) {
        std::string out;
        auto writer = make_writer(c.format, RowKind::Holidays, out, {"bank", "next"});
        writer->begin();
        for (const auto& row : rows) writer->row(row);
        writer->end();
        EXPECT_EQ(out, c.expected);
    }
}

TEST(HolidayWriters, IcsEventPerDayWithTheNameAsSummary) {
    std::string out;
    auto writer = make_writer(OutputFormat::Ics, RowKind::Holidays, out, {"law", "next"});
    writer->begin();
    writer->row({ymd(2026, 9, 22), "火曜日", "2026/09/22", "国民の休日", "citizens"});
    writer->end();
    const auto lines = unfold_checked(out);
    // Drops the four calendar header lines and the closing END:VCALENDAR. A header property added
    // to the writer would shift this offset.
    const std::vector<std::string> event(lines.begin() + 4, lines.end() - 1);
    // A holiday's UID carries the calendar name but not the second run name, and the event has no
    // DESCRIPTION.
    EXPECT_EQ(event,
              (std::vector<std::string>{"BEGIN:VEVENT", "UID:20260922-holiday-law@parubo", "DTSTAMP:20260922T000000Z",
                                        "DTSTART;VALUE=DATE:20260922", "DTEND;VALUE=DATE:20260923",
                                        "SUMMARY:国民の休日", "TRANSP:TRANSPARENT", "END:VEVENT"}));
}

}  // namespace
