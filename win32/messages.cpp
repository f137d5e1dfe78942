#include "messages.h"

#include <commctrl.h>

namespace parubo::win32 {

void show_check_message(HWND owner, const std::wstring& text) {
    // The warning icon sounds the system's warning beep as the box opens.
    MessageBoxW(owner, text.c_str(), kMessageTitle, MB_OK | MB_ICONWARNING);
}

bool ask_to_replace(HWND owner, const std::wstring& text) {
    constexpr int kReplace = 1001, kKeep = 1002;
    const TASKDIALOG_BUTTON buttons[] = {{kReplace, L"置き換える"}, {kKeep, L"置き換えない"}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.pszWindowTitle = kMessageTitle;
    config.pszMainIcon = TD_WARNING_ICON;
    config.pszContent = text.c_str();
    config.pButtons = buttons;
    config.cButtons = 2;
    config.nDefaultButton = kKeep;
    int pressed = kKeep;
    MessageBeep(MB_ICONWARNING);
    if (FAILED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr))) {
        // No task dialog (an old common-controls library): ask yes or no.
        pressed = MessageBoxW(owner, text.c_str(), kMessageTitle, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES
                      ? kReplace
                      : kKeep;
    }
    return pressed == kReplace;
}

}  // namespace parubo::win32
