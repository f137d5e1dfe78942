#include "writer.h"

#include <charconv>

#include "format_writers.h"

namespace parubo::cli {

std::string number_text(int n) {
    char digits[16];
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
    return std::string(digits, end);
}

std::string payday_canonical(const PaymentRow& row) { return row.payday ? canonical_text(*row.payday) : std::string(); }

void append_payment_block(std::string& out, const PaymentRow& row) {
    constexpr std::string_view kIndent = "　";  // U+3000, lines the reasons up under the dates
    out += "年月日：";
    out += row.date_text;
    out += ' ';
    out += row.weekday;
    out += "\nパルボ：";
    out += row.payday_text;
    out += ' ';
    out += row.payday_weekday;
    out += '\n';
    for (const auto& reason : row.reasons) {
        if (reason.empty()) continue;
        out += kIndent;
        out += reason;
        out += '\n';
    }
}

std::unique_ptr<OutputWriter> make_writer(OutputFormat format, RowKind kind, std::string& out, const RunNames& names) {
    switch (format) {
        case OutputFormat::Json: return make_json_writer(out);
        case OutputFormat::Csv: return make_csv_writer(out, kind);
        case OutputFormat::Ics: return make_ics_writer(out, names);
        case OutputFormat::Text: break;
    }
    return make_text_writer(out);
}

}  // namespace parubo::cli
