#pragma once
// Text between the engine (UTF-8) and the Win32 API (UTF-16).
#include <string>
#include <string_view>

namespace parubo::win32 {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace parubo::win32
