#pragma once
// Writing records as CSV (RFC 4180): fields separated by commas, records
// ended by CRLF.
#include <initializer_list>
#include <string>
#include <string_view>

namespace parubo::cli {

// Appends one field, in double quotes (inner quotes doubled) when it holds a
// comma, a double quote, a CR or an LF, as it is otherwise.
void append_csv_field(std::string& out, std::string_view text);

// Appends the fields as one record and its CRLF.
void append_csv_record(std::string& out, std::initializer_list<std::string_view> fields);

}  // namespace parubo::cli
