// The floor for the Windows start-up: a bare Win32 window with one label,
// started and drawn as parubo.exe starts and draws its main window (same
// manifest, same font family), ending once it has painted its first frame.
#include "bare_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    constexpr parubo::bench::BareChild kLabel[] = {{L"STATIC", L"年月日：", 0, 1, {7, 27, 81, 17}, 0}};
    return parubo::bench::show_bare_window(instance, kLabel);
}
