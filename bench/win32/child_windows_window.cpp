// Beside the floor: the same bare window with the child windows the main
// window paints in its first frame (22 STATIC, 2 of them owner-drawn and
// left blank, 8 BUTTON: push buttons, group boxes and check boxes, 1 EDIT),
// the floor's label among them, in one font, with no menu, colours or
// names. Not a goal to meet: it shows what that many child windows cost
// under Wine by themselves, so the rest of the program's time can be told
// apart from them.
#include "bare_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    using parubo::bench::BareChild;
    constexpr BareChild kChildren[] = {
        {L"STATIC", L"年月日：", 0, 1, {7, 27, 81, 17}, 0},
        {L"EDIT", L"", ES_AUTOHSCROLL, 1, {90, 65, 120, 20}, 0},
        {L"BUTTON", L"▲翌月同日", BS_PUSHBUTTON, 2, {280, 50, 70, 22}, 25},
        {L"BUTTON", L"休日設定", BS_GROUPBOX, 2, {10, 170, 320, 100}, 120},
        {L"BUTTON", L"土曜日", BS_AUTOCHECKBOX, 4, {340, 185, 60, 16}, 17},
        {L"STATIC", L"入力+ｴﾝﾀｰで計算表示されます。", SS_LEFTNOWORDWRAP, 19, {20, 100, 200, 12}, 10},
        {L"STATIC", L"", SS_OWNERDRAW, 2, {240, 100, 30, 20}, 20},
    };
    return parubo::bench::show_bare_window(instance, kChildren);
}
