#pragma once
// Writing text as a JSON string, and the UTF-8 check it rests on.
#include <cstddef>
#include <string>
#include <string_view>

namespace parubo::cli {

// Length of the well-formed UTF-8 sequence starting at text[i] (a lead byte
// of 0x80 or above), or 0 when it is malformed: stray continuation bytes,
// overlong forms, surrogates and values above U+10FFFF.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i);

// Appends `text` as a quoted JSON string. Quotes, backslashes and control
// characters are escaped; a byte that is not part of a well-formed UTF-8
// sequence becomes U+FFFD, so the result is valid JSON whatever was typed.
void append_json_string(std::string& out, std::string_view text);

}  // namespace parubo::cli
