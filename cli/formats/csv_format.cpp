#include "escaping.h"
#include "format_writers.h"

namespace parubo::cli {
namespace {

std::string_view flag_text(bool flag) { return flag ? "true" : "false"; }

// A header row, then the JSON keys as columns: for due dates the reasons in
// one field a line each and an error column that only rejected dates fill.
// The cells of typed text and of messages are made safe for a spreadsheet;
// the program's own date cells cannot start a formula and are written as
// they are.
class CsvWriter final : public OutputWriter {
public:
    CsvWriter(std::string& out, RowKind kind) : OutputWriter(out), kind_(kind) {}
    void begin() override {
        if (kind_ == RowKind::Holidays) {
            append_csv_record(out_, {"date", "weekday", "date_text", "name", "kind", "projected"});
        } else {
            append_csv_record(out_, {"input", "date", "weekday", "date_text", "payday", "payday_weekday",
                                     "payday_text", "skipped", "reasons", "error", "projected"});
        }
    }
    void row(const PaymentRow& row) override {
        std::string reasons;
        for (const auto& reason : row.reasons) {
            if (reason.empty()) continue;
            if (!reasons.empty()) reasons += '\n';
            reasons += reason;
        }
        append_csv_record(out_, {spreadsheet_text(row.input),
                                 canonical_text(row.date),
                                 row.weekday,
                                 row.date_text,
                                 payday_canonical(row),
                                 row.payday_weekday,
                                 row.payday_text,
                                 number_text(row.skipped),
                                 reasons,
                                 {},
                                 flag_text(row.projected)});
    }
    void row(const HolidayRow& row) override {
        append_csv_record(out_, {canonical_text(row.date), row.weekday, row.date_text, row.name, row.kind,
                                 flag_text(row.projected)});
    }
    void rejected(std::string_view input, std::string_view message) override {
        append_csv_record(out_, {spreadsheet_text(input), {}, {}, {}, {}, {}, {}, {}, {}, spreadsheet_text(message), {}});
    }

private:
    RowKind kind_;
};

}  // namespace

std::unique_ptr<OutputWriter> make_csv_writer(std::string& out, RowKind kind) {
    return std::make_unique<CsvWriter>(out, kind);
}

}  // namespace parubo::cli
