// Writes the same few payment rows as an iCalendar file and as JSON Lines,
// for check_ics.py to read with a real iCalendar parser. The rows hold what
// the escaping and folding must survive: commas, semicolons, backslashes,
// line breaks and long lines of three- and four-octet characters.
// Usage: ics_sample FILE.ics FILE.jsonl
#include <array>
#include <fstream>
#include <iostream>
#include <string>

#include "writer.h"

namespace {

using namespace parubo::cli;
using parubo::Date;

Date ymd(int y, unsigned m, unsigned d) {
    return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

bool write_file(const char* path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: ics_sample FILE.ics FILE.jsonl\n";
        return 2;
    }
    const std::array<std::string, 4> reasons = {
        "2019/11/02は 土曜日",
        "a,b;c\\d and a very long reason line that must be folded more than once, 振替休日の振替休日の振替休日",
        "line\nbreak and \r\nCRLF",
        "😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀😀",
    };
    const std::array<std::string, 1> one_reason = {"令和01年12月31日は 年末休業日"};
    const PaymentRow rows[] = {
        {"20191102", ymd(2019, 11, 2), "土曜日", "2019/11/02", ymd(2019, 11, 5), "火曜日", "　2019/11/05", 3, reasons},
        {"R011231", ymd(2019, 12, 31), "火曜日", "令和01年12月31日", ymd(2020, 1, 6), "月曜日", " 令和02年01月06日", 6,
         one_reason},
        {"2019-09-09", ymd(2019, 9, 9), "月曜日", "2019/09/09", ymd(2019, 9, 9), "月曜日", "　2019/09/09", 0, {}},
    };
    std::string ics, jsonl;
    const RunNames names{"bank", "next"};
    auto ics_writer = make_writer(OutputFormat::Ics, RowKind::Payments, ics, names);
    auto json_writer = make_writer(OutputFormat::Json, RowKind::Payments, jsonl, names);
    ics_writer->begin();
    json_writer->begin();
    for (const auto& row : rows) {
        ics_writer->row(row);
        json_writer->row(row);
    }
    ics_writer->end();
    json_writer->end();
    return write_file(argv[1], ics) && write_file(argv[2], jsonl) ? 0 : 1;
}
