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

}  // namespace parubo
