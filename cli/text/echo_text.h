#pragma once
// A typed line as an error message quotes it: short, on one line, with
// every byte that could upset a terminal shown as an escape.
#include <cstddef>
#include <string>
#include <string_view>

namespace parubo::cli {

// The first kEchoedBytes bytes of `text` or less (never half a character),
// with control characters, backslashes and bytes that are not well-formed
// UTF-8 written as \xNN (backslash as \\). When the line was longer than
// what is shown, "…" and its length in bytes follow; `full_size` is that
// length (text may already be a cut prefix of the line).
inline constexpr std::size_t kEchoedBytes = 64;
std::string echo_text(std::string_view text, std::size_t full_size);

// A message as a whole, on one line: control characters and bytes that are
// not well-formed UTF-8 as \xNN, nothing cut, backslashes kept as they are
// (a Windows path reads as itself).
std::string visible_text(std::string_view text);

}  // namespace parubo::cli
