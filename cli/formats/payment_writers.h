#pragma once
// The output of a run over due dates, in each format. A writer appends to a
// buffer that its caller writes out as it likes: begin() once, then row() or
// rejected() per date as the dates are resolved, end() once.
#include <memory>
#include <string>
#include <string_view>

#include "output_rows.h"

namespace parubo::cli {

class PaymentWriter {
public:
    explicit PaymentWriter(std::string& out) : out_(out) {}
    virtual ~PaymentWriter() = default;
    PaymentWriter(const PaymentWriter&) = delete;
    PaymentWriter& operator=(const PaymentWriter&) = delete;

    virtual void begin() {}
    virtual void row(const PaymentRow& row) = 0;
    // A date that was not accepted; its message also goes to standard error,
    // which is not the writer's business. Formats without a place for it
    // leave it out.
    virtual void rejected(std::string_view /*input*/, std::string_view /*message*/) {}
    virtual void end() {}

protected:
    std::string& out_;
};

std::unique_ptr<PaymentWriter> make_payment_writer(OutputFormat format, std::string& out, const RunNames& names);

// The Japanese block of the text format: 年月日：date and weekday, パルボ：payday
// and weekday, then one indented line per reason. The ICS description reuses it.
void append_payment_block(std::string& out, const PaymentRow& row);

}  // namespace parubo::cli
