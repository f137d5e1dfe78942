#include "format_writers.h"

#include <initializer_list>

#include "calendar/result_texts.h"

namespace parubo::cli {
namespace {

// Appends the texts separated by spaces, and LF.
void append_line(std::string& out, std::initializer_list<std::string_view> texts) {
    bool first = true;
    for (std::string_view text : texts) {
        if (!first) out += ' ';
        first = false;
        out += text;
    }
    out += '\n';
}

// One indented line per non-empty reason.
void append_reason_lines(std::string& out, const PaymentRow& row) {
    constexpr std::string_view kIndent = "　";  // U+3000, lines the reasons up under the dates
    for (const auto& reason : row.reasons) {
        if (reason.empty()) continue;
        out += kIndent;
        out += reason;
        out += '\n';
    }
}

// A due date as the block the window shows, blocks separated by an empty
// line; a holiday as "<date> <weekday> <name>", a line a day.
class TextWriter final : public OutputWriter {
public:
    using OutputWriter::OutputWriter;
    void row(const PaymentRow& row) override {
        if (written_) out_ += '\n';
        written_ = true;
        if (row.business_days) {
            append_count_block(out_, row);
        } else {
            append_payment_block(out_, row);
        }
    }
    void row(const HolidayRow& row) override { append_line(out_, {row.date_text, row.weekday, row.name}); }

private:
    bool written_ = false;
};

}  // namespace

void append_payment_block(std::string& out, const PaymentRow& row) {
    out += "年月日：";
    append_line(out, {row.date_text, row.weekday});
    out += "パルボ：";
    append_line(out, {row.payday_text, row.payday_weekday});
    append_reason_lines(out, row);
}

void append_count_block(std::string& out, const PaymentRow& row) {
    out += "年月日：";
    append_line(out, {row.date_text, row.weekday});
    out += "営業日数：";
    out += number_text(*row.business_days);
    out += "（";
    out += row.count_to_text;
    out += "まで）\n";
    append_reason_lines(out, row);
    std::string summary;
    for (std::size_t k = 1; k < row.closed_by_kind->size(); ++k) {
        const int n = (*row.closed_by_kind)[k];
        if (n == 0) continue;
        summary += summary.empty() ? "休日内訳：" : "、";
        summary += kind_label(static_cast<DayKind>(k));
        summary += ' ' + number_text(n);
    }
    if (!summary.empty()) out += summary + '\n';
}

std::unique_ptr<OutputWriter> make_text_writer(std::string& out) { return std::make_unique<TextWriter>(out); }

}  // namespace parubo::cli
