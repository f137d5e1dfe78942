#pragma once
// The program's message boxes, titled "Check" with the warning icon (and
// its sound): a message with one OK button, and the question whether to
// replace a settings file that cannot be read.
#include <windows.h>

#include <string>

namespace parubo::win32 {

// Modal over `owner`; returns when the user closes it.
void show_check_message(HWND owner, const std::wstring& text);

// True for 置き換える. 置き換えない is the default, and what Esc or the
// close box gives.
bool ask_to_replace(HWND owner, const std::wstring& text);

}  // namespace parubo::win32
