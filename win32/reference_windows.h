#pragma once
// The three read-only windows, each modal over the window that opens it:
// 説明 (SETSUMEI), 祝祭日確認 (SAIJITSU, from 説明) and ﾊﾞｰｼﾞｮﾝ情報 (VER).
#include <string>

#include "form.h"

namespace parubo::win32 {

// Shows `form` modal over `owner` and returns once it is closed: the owner
// takes no input meanwhile, and is the active window again afterwards.
void run_modal(Form& form, HWND owner, DWORD style);

// `holiday_list`: the list 祝祭日確認 shows (UTF-8); empty for the fixed list.
void open_explanation_window(HWND owner, const std::string& holiday_list);
void open_version_window(HWND owner);

// Registers the window classes of the three windows.
void register_reference_windows(HICON icon);

}  // namespace parubo::win32
