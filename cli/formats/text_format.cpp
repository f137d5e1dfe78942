#include "format_writers.h"

namespace parubo::cli {
namespace {

// A due date as the block the window shows, blocks separated by an empty
// line; a holiday as "<date> <weekday> <name>", a line a day.
class TextWriter final : public OutputWriter {
public:
    using OutputWriter::OutputWriter;
    void row(const PaymentRow& row) override {
        if (written_) out_ += '\n';
        written_ = true;
        append_payment_block(out_, row);
    }
    void row(const HolidayRow& row) override {
        out_ += row.date_text;
        out_ += ' ';
        out_ += row.weekday;
        out_ += ' ';
        out_ += row.name;
        out_ += '\n';
    }

private:
    bool written_ = false;
};

}  // namespace

std::unique_ptr<OutputWriter> make_text_writer(std::string& out) { return std::make_unique<TextWriter>(out); }

}  // namespace parubo::cli
