#pragma once
// Decoding CP932 (Windows Shift_JIS, the encoding of files published for
// Japanese Windows) into UTF-8.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace parubo {

// Where undecodable bytes start: no character is made of them.
struct Cp932Failure {
    std::size_t offset;
};

std::variant<std::string, Cp932Failure> cp932_to_utf8(std::string_view bytes);

// A Japanese text file as UTF-8. Files are written in UTF-8 or, when saved by
// Windows Notepad or Excel, in CP932. Bytes that are whole UTF-8 are taken as
// they are (Japanese text in CP932 almost never is), without a byte-order
// mark; a mark says UTF-8 for certain. Anything else is decoded as CP932.
struct JapaneseText {
    std::string text;
    bool from_cp932 = false;
};
// The first line (from 1) that is neither: UTF-8 fails there and CP932 fails
// there or earlier.
struct UndecodableLine {
    std::size_t line;
};
std::variant<JapaneseText, UndecodableLine> utf8_or_cp932(std::string_view bytes);

}  // namespace parubo
