/*
 * Chooses the writer for a run from its format, row kind and field list, and holds the number and
 * date texts that go into rows.
 */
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

// Overwrites positions 4 and 7, so it relies on canonical_text giving a four-digit year and a
// two-digit month, as in 2019-11-02.
std::string iso_text(Date d) {
    std::string text = canonical_text(d);
    text[4] = '-';
    text[7] = '-';
    return text;
}

std::unique_ptr<OutputWriter> make_writer(OutputFormat format, RowKind kind, std::string& out, const RunNames& names,
                                          bool skipped_days, std::span<const Field> fields) {
    // A field list given with a holiday listing, Text or Ics is ignored here, and the ordinary
    // writer is made.
    if (!fields.empty() && kind == RowKind::Payments && (format == OutputFormat::Csv || format == OutputFormat::Json)) {
        return make_fields_writer(format, out, fields);
    }
    switch (format) {
        case OutputFormat::Json: return make_json_writer(out, skipped_days);
        case OutputFormat::Csv: return make_csv_writer(out, kind, skipped_days);
        case OutputFormat::Ics: return make_ics_writer(out, names);
        case OutputFormat::Text: break;
    }
    return make_text_writer(out);
}

}  // namespace parubo::cli
