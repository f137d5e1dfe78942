#pragma once
// The program's message boxes: title "Check", warning icon, one OK button.
#include <windows.h>

#include <string>

namespace parubo::win32 {

inline constexpr wchar_t kMessageTitle[] = L"Check";

// Modal over `owner` (none: over nothing); returns when the user closes it.
void show_check_message(HWND owner, const std::wstring& text);

// Asks whether to replace a settings file that cannot be read; true for
// 置き換える. 置き換えない is the default, and what Esc or the close box gives.
bool ask_to_replace(HWND owner, const std::wstring& text);

}  // namespace parubo::win32
