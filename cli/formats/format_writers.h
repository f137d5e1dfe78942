#pragma once
// The writer of each format, for the factory in writer.cpp, and the field
// texts that more than one format writes.
#include <memory>
#include <span>
#include <string>

#include "writer.h"

namespace parubo::cli {

std::unique_ptr<OutputWriter> make_text_writer(std::string& out);
std::unique_ptr<OutputWriter> make_json_writer(std::string& out, bool skipped_days);
std::unique_ptr<OutputWriter> make_csv_writer(std::string& out, RowKind kind, bool skipped_days);
std::unique_ptr<OutputWriter> make_ics_writer(std::string& out, const RunNames& names);
// --fields, for CSV and JSON.
std::unique_ptr<OutputWriter> make_fields_writer(OutputFormat format, std::string& out, std::span<const Field> fields);

std::string number_text(int n);
// The payday as yyyy/mm/dd, or "" when none was found.
std::string payday_canonical(const PaymentRow& row);
// "yyyy-mm-dd", the date form of the skipped days' values.
std::string iso_text(Date d);

}  // namespace parubo::cli
