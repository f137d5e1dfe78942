#include "calendar/result_texts.h"
#include "escaping.h"
#include "format_writers.h"

namespace parubo::cli {
namespace {

std::string_view flag_text(bool flag) { return flag ? "true" : "false"; }

// A header row, then the JSON keys as columns: for due dates the reasons in
// one field a line each and an error column that rejected dates and
// unanswerable questions fill; the skipped days as values, when asked,
// after it.
// The cells of typed text, of messages and of names (which may come from the
// user's files) are made safe for a spreadsheet; the program's own date and
// reason cells cannot start a formula and are written as they are.
class CsvWriter final : public OutputWriter {
public:
    CsvWriter(std::string& out, RowKind kind, bool skipped_days)
        : OutputWriter(out), kind_(kind), skipped_days_(skipped_days && kind == RowKind::Payments) {}
    void begin() override {
        if (kind_ == RowKind::Holidays) {
            append_csv_record(out_, {"date", "weekday", "date_text", "name", "kind", "projected"});
        } else {
            append_csv_record(out_, {"input", "date", "weekday", "date_text", "payday", "payday_weekday",
                                     "payday_text", "skipped", "reasons", "error", "projected"});
            if (skipped_days_) {
                append_to_record({"skipped_dates", "skipped_kinds", "skipped_names", "count_to", "business_days",
                                  "closed_by_kind"});
            }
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
                                 spreadsheet_text(row.error),
                                 flag_text(row.projected)});
        if (skipped_days_) append_skipped_days(row);
    }
    void row(const HolidayRow& row) override {
        append_csv_record(out_, {canonical_text(row.date), row.weekday, row.date_text, spreadsheet_text(row.name),
                                 row.kind, flag_text(row.projected)});
    }
    void rejected(std::string_view input, std::string_view message) override {
        append_csv_record(out_, {spreadsheet_text(input), {}, {}, {}, {}, {}, {}, {}, {}, spreadsheet_text(message), {}});
        if (skipped_days_) append_to_record({{}, {}, {}, {}, {}, {}});
    }

private:
    // Adds fields to the end of the record just written.
    void append_to_record(std::initializer_list<std::string_view> fields) {
        out_.resize(out_.size() - 2);  // its CRLF, written again after them
        for (std::string_view field : fields) {
            out_ += ',';
            append_csv_field(out_, field);
        }
        out_ += "\r\n";
    }

    // The skipped days as three columns of one line per day, and a count's
    // other end, its business days and its closed days by kind ("kind=n", a
    // line each).
    void append_skipped_days(const PaymentRow& row) {
        std::string dates, kinds, names, by_kind;
        for (const DayStatus& day : row.skipped_days) {
            const char* separator = dates.empty() ? "" : "\n";
            dates += separator + iso_text(day.date);
            kinds += separator;
            kinds += day_kind_key(day.kind);
            names += separator;
            // Each name made safe on its own, so the line breaks between them stay.
            names += spreadsheet_text(day_name(day));
        }
        std::string count_to, business_days;
        if (row.business_days) {
            count_to = iso_text(*row.count_to);
            business_days = number_text(*row.business_days);
            for (std::size_t k = 1; k < row.closed_by_kind->size(); ++k) {
                if (k > 1) by_kind += '\n';
                by_kind += day_kind_key(static_cast<DayKind>(k));
                by_kind += '=' + number_text((*row.closed_by_kind)[k]);
            }
        }
        append_to_record({dates, kinds, names, count_to, business_days, by_kind});
    }

    RowKind kind_;
    bool skipped_days_;
};

}  // namespace

std::unique_ptr<OutputWriter> make_csv_writer(std::string& out, RowKind kind, bool skipped_days) {
    return std::make_unique<CsvWriter>(out, kind, skipped_days);
}

}  // namespace parubo::cli
