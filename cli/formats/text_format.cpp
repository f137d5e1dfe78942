#include "format_writers.h"

#include <initializer_list>

#include "calendar/result_texts.h"

namespace parubo::cli {
namespace {

// After a listed holiday past the last official list.
constexpr std::string_view kProjectedMark = "（予測）";
// Under a projected answer.
constexpr std::string_view kIndent = "　";  // U+3000, lines the reasons up under the dates
constexpr std::string_view kProjectedNote = "※ 予測：公表された祝日の一覧より先の日を含みます";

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
    void row(const HolidayRow& row) override {
        if (row.projected) {
            append_line(out_, {row.date_text, row.weekday, row.name, kProjectedMark});
        } else {
            append_line(out_, {row.date_text, row.weekday, row.name});
        }
    }

private:
    bool written_ = false;
};

// The line that marks an answer resting on predicted holidays.
void append_projected_note(std::string& out, const PaymentRow& row) {
    if (!row.projected) return;
    out += kIndent;
    out += kProjectedNote;
    out += '\n';
}

}  // namespace

void append_payment_block(std::string& out, const PaymentRow& row) {
    out += "年月日：";
    append_line(out, {row.date_text, row.weekday});
    out += "パルボ：";
    append_line(out, {row.payday_text, row.payday_weekday});
    append_reason_lines(out, row);
    append_projected_note(out, row);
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
    append_projected_note(out, row);
}

std::unique_ptr<OutputWriter> make_text_writer(std::string& out) { return std::make_unique<TextWriter>(out); }

}  // namespace parubo::cli
