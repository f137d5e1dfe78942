/*
 * Builds three small read-only windows and runs each modally over its owner. A caller's open
 * function creates the form on the stack and hands it to run_modal, which disables the owner and
 * pumps messages until the window is destroyed. The shared base class turns button, Esc and
 * close-box messages into close(), which ends that loop. The explanation window can open the
 * holiday list the same way, so two such loops may be nested.
 */
#include "reference_windows.h"

#include "layouts.h"
#include "reference_texts.h"
#include "text.h"

namespace parubo::win32 {

namespace {

constexpr DWORD kReferenceStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// A window with a 閉じる button (Command1) that closes it, as its close box does.
class ReferenceWindow : public Form {
public:
    using Form::Form;

protected:
    bool handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override {
        switch (message) {
            case WM_COMMAND:
                // IDCANCEL arrives when Esc is pressed, because run_modal passes messages through
                // IsDialogMessageW.
                if (LOWORD(wparam) == kIdCommand1 || LOWORD(wparam) == IDCANCEL) {
                    close();
                } else if (HIWORD(wparam) == BN_CLICKED) {
                    command(LOWORD(wparam));
                }
                *result = 0;
                return true;
            case WM_CLOSE:
                close();
                *result = 0;
                return true;
            case WM_ACTIVATE:
                if (LOWORD(wparam) != WA_INACTIVE) activated(reinterpret_cast<HWND>(lparam));
                return false;
            default: break;
        }
        (void)lparam;
        return false;
    }
    virtual void command(int) {}
    // The owner is enabled before the window goes, so Windows hands the
    // activation back to it and not to another program.
    void close() {
        EnableWindow(GetWindow(hwnd(), GW_OWNER), TRUE);
        DestroyWindow(hwnd());
    }
    virtual void activated(HWND) {}
};

class SAIJITSU : public ReferenceWindow {
public:
    explicit SAIJITSU(const std::string& list) : ReferenceWindow(saijitsu_layout()), list_(list) {}
    void loaded() { set_text("Label1", widen(list_.empty() ? kHolidayListText : list_)); }

private:
    std::string list_;
};

class SETSUMEI : public ReferenceWindow {
public:
    explicit SETSUMEI(std::string holiday_list)
        : ReferenceWindow(setsumei_layout()), holiday_list_(std::move(holiday_list)) {}

protected:
    void command(int id) override {
        if (id != kIdCommand2) return;
        // A local is enough: run_modal returns only once the list's window is gone.
        SAIJITSU list(holiday_list_);
        run_modal(list, hwnd(), kReferenceStyle);
    }
    // The text is set each time the window becomes active; it is always the same.
    void activated(HWND) override { set_text("Label1", widen(kExplanationText)); }

private:
    std::string holiday_list_;
};

class VER : public ReferenceWindow {
public:
    VER() : ReferenceWindow(ver_layout()) {}
};

}  // namespace

void run_modal(Form& form, HWND owner, DWORD style) {
    HWND window = form.create(owner, style);
    if (!window) return;
    // The list's label exists only after create, so its text is filled in here; the explanation
    // window fills its own on activation.
    if (auto* list = dynamic_cast<SAIJITSU*>(&form)) list->loaded();
    // Centred over the owner.
    RECT owner_rect, own;
    GetWindowRect(owner, &owner_rect);
    GetWindowRect(window, &own);
    // An owner from 100 to 900 and a window 300 wide give 100 + (800 - 300) / 2 = 350. A negative
    // result becomes 0, which keeps the title bar's left end reachable on the primary screen.
    const int x = owner_rect.left + ((owner_rect.right - owner_rect.left) - (own.right - own.left)) / 2;
    const int y = owner_rect.top + ((owner_rect.bottom - owner_rect.top) - (own.bottom - own.top)) / 2;
    SetWindowPos(window, nullptr, x < 0 ? 0 : x, y < 0 ? 0 : y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EnableWindow(owner, FALSE);
    ShowWindow(window, SW_SHOW);
    // The close button has the focus when the window opens.
    SetFocus(form.control("Command1"));
    MSG msg;
    bool quit = false;
    while (IsWindow(window)) {
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            quit = true;
            break;
        }
        // A message handled here has already been dispatched, so it must not be dispatched again.
        if (IsDialogMessageW(window, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    // After close() this changes nothing; when WM_QUIT ended the loop, the owner is still disabled
    // and the window still exists.
    EnableWindow(owner, TRUE);
    if (IsWindow(window)) DestroyWindow(window);
    SetActiveWindow(owner);
    // This loop has consumed WM_QUIT, so it is posted again for the loop outside, which may be
    // another run_modal.
    if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
}

void open_explanation_window(HWND owner, const std::string& holiday_list) {
    SETSUMEI explanation(holiday_list);
    run_modal(explanation, owner, kReferenceStyle);
}

void open_version_window(HWND owner) {
    VER version;
    run_modal(version, owner, kReferenceStyle);
}

void register_reference_windows(HICON icon) {
    for (const wchar_t* name : {L"SETSUMEI", L"SAIJITSU", L"VER"}) Form::register_class(name, icon);
}

}  // namespace parubo::win32
