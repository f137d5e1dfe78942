#pragma once
// A bare Win32 window with the given child windows in ＭＳ Ｐゴシック 9 pt,
// started and drawn as parubo.exe starts and draws its main window, ending
// once it has painted its first frame: the floor and its reference.
#include <windows.h>

#include <span>

namespace parubo::bench {

struct BareChild {
    const wchar_t* window_class;
    const wchar_t* text;
    DWORD style;  // besides WS_CHILD | WS_VISIBLE
    int count;
    RECT first;  // left, top, width, height; the next ones `step` pixels below
    int step;
};

inline LRESULT CALLBACK bare_window_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DRAWITEM) return TRUE;  // owner-drawn children stay blank
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

inline int show_bare_window(HINSTANCE instance, std::span<const BareChild> children) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = bare_window_procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = L"FLOOR";
    RegisterClassExW(&window_class);
    HWND window = CreateWindowExW(0, L"FLOOR", L"パルボ", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 423, 359,
                                  nullptr, nullptr, instance, nullptr);
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(9, static_cast<int>(GetDpiForWindow(window)), 72);
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lstrcpynW(lf.lfFaceName, L"ＭＳ Ｐゴシック", LF_FACESIZE);
    const HFONT font = CreateFontIndirectW(&lf);
    for (const BareChild& child : children) {
        for (int i = 0; i < child.count; ++i) {
            HWND made = CreateWindowExW(0, child.window_class, child.text, WS_CHILD | WS_VISIBLE | child.style,
                                        child.first.left, child.first.top + i * child.step, child.first.right,
                                        child.first.bottom, window, nullptr, instance, nullptr);
            SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        }
    }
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

}  // namespace parubo::bench
