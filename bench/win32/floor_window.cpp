// The floor for the Windows start-up: a bare Win32 window with one label,
// started and drawn as parubo.exe starts and draws its main window (same
// manifest, same font family), ending once it has painted its first frame.
#include <windows.h>

namespace {

LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = L"FLOOR";
    RegisterClassExW(&window_class);
    HWND window = CreateWindowExW(0, L"FLOOR", L"パルボ", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 423, 359,
                                  nullptr, nullptr, instance, nullptr);
    HWND label = CreateWindowExW(0, L"STATIC", L"年月日：", WS_CHILD | WS_VISIBLE, 7, 27, 81, 17, window, nullptr,
                                 instance, nullptr);
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(9, static_cast<int>(GetDpiForWindow(window)), 72);
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lstrcpynW(lf.lfFaceName, L"ＭＳ Ｐゴシック", LF_FACESIZE);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(CreateFontIndirectW(&lf)), TRUE);
    ShowWindow(window, SW_SHOW);
    // WM_PAINT comes only when nothing else is queued: once the queue is
    // empty the window has painted.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    GdiFlush();
    return 0;
}
