#pragma once
// Writing text as a JSON string.
#include <cstddef>
#include <string>
#include <string_view>

namespace parubo::cli {

// Appends `text` as a quoted JSON string. Quotes, backslashes and control
// characters are escaped; a byte that is not part of a well-formed UTF-8
// sequence becomes U+FFFD, so the result is valid JSON whatever was typed.
void append_json_string(std::string& out, std::string_view text);

}  // namespace parubo::cli
