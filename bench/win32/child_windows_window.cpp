// Beside the floor: the same bare window with the child windows the main
// window paints in its first frame (22 STATIC, 2 of them owner-drawn and
// left blank, 8 BUTTON: push buttons, group boxes and check boxes, 1 EDIT),
// in one font, with no menu, colours or names. Not a goal to meet: it shows
// what that many child windows cost under Wine by themselves, so the rest of
// the program's time can be told apart from them.
#include <windows.h>

namespace {

LRESULT CALLBACK procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DRAWITEM) return TRUE;
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

struct Child {
    const wchar_t* window_class;
    const wchar_t* text;
    DWORD style;
    int count;
    RECT first;  // left, top, width, height; the next ones below it
    int step;
};

constexpr Child kChildren[] = {
    {L"STATIC", L"年月日：", SS_LEFTNOWORDWRAP, 1, {7, 27, 81, 17}, 0},
    {L"EDIT", L"", ES_AUTOHSCROLL, 1, {90, 65, 120, 20}, 0},
    {L"BUTTON", L"▲翌月同日", BS_PUSHBUTTON, 2, {280, 50, 70, 22}, 25},
    {L"BUTTON", L"休日設定", BS_GROUPBOX, 2, {10, 170, 320, 100}, 120},
    {L"BUTTON", L"土曜日", BS_AUTOCHECKBOX, 4, {340, 185, 60, 16}, 17},
    {L"STATIC", L"入力+ｴﾝﾀｰで計算表示されます。", SS_LEFTNOWORDWRAP, 19, {20, 100, 200, 12}, 10},
    {L"STATIC", L"", SS_OWNERDRAW, 2, {240, 100, 30, 20}, 20},
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = L"CHILDREN";
    RegisterClassExW(&window_class);
    HWND window = CreateWindowExW(0, L"CHILDREN", L"パルボ", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 423,
                                  359, nullptr, nullptr, instance, nullptr);
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(9, static_cast<int>(GetDpiForWindow(window)), 72);
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lstrcpynW(lf.lfFaceName, L"ＭＳ Ｐゴシック", LF_FACESIZE);
    const HFONT font = CreateFontIndirectW(&lf);
    for (const Child& child : kChildren) {
        for (int i = 0; i < child.count; ++i) {
            HWND made = CreateWindowExW(0, child.window_class, child.text, WS_CHILD | WS_VISIBLE | child.style,
                                        child.first.left, child.first.top + i * child.step, child.first.right,
                                        child.first.bottom, window, nullptr, instance, nullptr);
            SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        }
    }
    ShowWindow(window, SW_SHOW);
    // As the floor: once the queue is empty the window has painted.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    GdiFlush();
    return 0;
}
