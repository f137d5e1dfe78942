#pragma once
// The output of a run, in each format. A writer appends to a buffer that its
// caller writes out as it likes: begin() once, then a row per resolved date
// or listed holiday as they come (and rejected() per date that was not
// accepted), end() once.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "output_rows.h"

namespace parubo::cli {

// What a run writes: resolved due dates or a holiday listing. A CSV file's
// header row names the columns of one kind.
enum class RowKind { Payments, Holidays };

class OutputWriter {
public:
    explicit OutputWriter(std::string& out) : out_(out) {}
    virtual ~OutputWriter() = default;
    OutputWriter(const OutputWriter&) = delete;
    OutputWriter& operator=(const OutputWriter&) = delete;

    virtual void begin() {}
    virtual void row(const PaymentRow& row) = 0;
    virtual void row(const HolidayRow& row) = 0;
    // A date that was not accepted; its message also goes to standard error,
    // which is not the writer's business. Formats without a place for it
    // leave it out.
    virtual void rejected(std::string_view /*input*/, std::string_view /*message*/) {}
    virtual void end() {}

protected:
    std::string& out_;
};

// With `skipped_days`, JSON and CSV rows of due dates also carry the skipped
// days as values and the answers of the business-day questions. With
// `fields` (CSV and JSON, due dates), rows hold those values only.
std::unique_ptr<OutputWriter> make_writer(OutputFormat format, RowKind kind, std::string& out, const RunNames& names,
                                          bool skipped_days = false, std::span<const Field> fields = {});

// The Japanese block of the text format: 年月日：date and weekday, パルボ：payday
// and weekday, then one indented line per reason. The ICS description reuses it.
void append_payment_block(std::string& out, const PaymentRow& row);
// The block of a --count-to row: 年月日：, 営業日数：N（<date>まで）, the closed
// days' reason lines and 休日内訳： with the number of closed days of each kind.
void append_count_block(std::string& out, const PaymentRow& row);

}  // namespace parubo::cli
