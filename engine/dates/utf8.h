#pragma once
// Reading UTF-8 one character at a time. Typed text and text for JSON both
// come from outside and may hold any bytes, so malformed input is reported
// per byte rather than trusted.
#include <cstddef>
#include <string>
#include <string_view>

namespace parubo {

// One decoded character: its code point and how many bytes it took. A byte
// that does not start a well-formed sequence (a stray continuation byte, an
// overlong form, a surrogate, a value above U+10FFFF, a sequence cut short)
// comes back as `valid == false` with length 1, so that decoding goes on
// with the next byte.
struct Utf8Character {
    char32_t code_point = 0;
    std::size_t length = 1;
    bool valid = false;
};

// The character starting at text[pos]; pos must be less than text.size().
Utf8Character decode_utf8(std::string_view text, std::size_t pos);

// Characters that show nothing of their own or change how the text around
// them reads: C0 and C1 controls and DEL, the soft hyphen, the bidirectional
// marks, embeddings, overrides and isolates, zero-width and other format
// characters, the line and paragraph separators, the byte order mark and the
// tag characters. Names read from the user's files may hold none of them.
bool is_invisible_character(char32_t c);

// Whether `text` holds an invisible character (tab excepted, a blank in a
// name) or a malformed byte.
bool has_invisible_character(std::string_view text);

// Text from outside as a message quotes it, on one line, with every byte
// that could upset a terminal or a label shown as an escape: C0 controls,
// DEL, backslashes (when asked) and bytes that are not well-formed UTF-8 as
// \xNN (a backslash as \\), C1 controls and the other invisible characters
// as \uNNNN. Appends at most the first `most_bytes` bytes of `text` (never
// half a character) and returns how many it took.
std::size_t append_visible_text(std::string& out, std::string_view text, std::size_t most_bytes,
                                bool escape_backslash);

// A line or an argument echoed in a message: its first kEchoedBytes bytes
// at most, escaped, backslashes too; when the text was longer (`full_size`,
// for a text already cut), "… (N bytes)" follows.
inline constexpr std::size_t kEchoedBytes = 64;
std::string echoed_text(std::string_view text, std::size_t full_size);
inline std::string echoed_text(std::string_view text) { return echoed_text(text, text.size()); }

// A file name in a message: as visible_text, up to the longest path a
// system takes, "…" after a longer one.
inline constexpr std::size_t kEchoedPathBytes = 4096;
std::string echoed_path(std::string_view path);

// A whole message or file name on one line, escaped, nothing cut and
// backslashes kept (a Windows path reads as itself).
std::string visible_text(std::string_view text);

// The number of characters in `text`, each malformed byte counting as one.
std::size_t utf8_character_count(std::string_view text);

}  // namespace parubo
