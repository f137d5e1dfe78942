/*
 * Asks and tells the user things in modal boxes under a common title, and returns once the box is
 * closed.
 */
#include "messages.h"

#include <commctrl.h>

#include "forms/form.h"
#include "text.h"

namespace parubo::win32 {

void show_check_message(HWND owner, const std::wstring& text) {
    const std::wstring title = widen(forms::kMessageTitle);
    MessageBoxW(owner, text.c_str(), title.c_str(), MB_OK | MB_ICONWARNING);
}

bool ask_to_replace(HWND owner, const std::wstring& text) {
    // Ids of our own, so a cancelled dialog's IDCANCEL matches neither button and counts as
    // keeping the file.
    constexpr int kReplace = 1001, kKeep = 1002;
    const std::wstring title = widen(forms::kMessageTitle);
    const std::wstring replace = widen(forms::kReplaceButtonCaption);
    const std::wstring keep = widen(forms::kKeepButtonCaption);
    // The buttons hold bare pointers into the strings above, which must live until the dialog
    // returns.
    const TASKDIALOG_BUTTON buttons[] = {{kReplace, replace.c_str()}, {kKeep, keep.c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = text.c_str();
    config.pButtons = buttons;
    config.cButtons = 2;
    config.nDefaultButton = kKeep;
    // Preset to the answer that changes nothing.
    int pressed = kKeep;
    MessageBeep(MB_ICONWARNING);
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) {
        // No task dialog (an older common-controls library): asked as yes or no.
        const int answer = MessageBoxW(owner, text.c_str(), title.c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
        pressed = answer == IDYES ? kReplace : kKeep;
    }
    return pressed == kReplace;
}

}  // namespace parubo::win32
