/*
 * Connects the Win32 windows to the engine in behaviour_. A message reaches listen() or the date
 * box's procedure, becomes an Event, and behaviour_.handle() returns an Answer that carry_out()
 * turns into opened, closed and redrawn windows, focus changes and message boxes. Much of this can
 * nest, because showing a window, a message box or a modal loop delivers further messages before
 * the call returns. The code therefore looks windows up again by id after such calls, and closed
 * ones wait in retired_ until a message loop clears them.
 */
#include "program.h"

#include <commctrl.h>
#include <imm.h>

#include <variant>

#include "accessibility.h"
#include "dates/utf8.h"
#include "forms/windows.h"
#include "messages.h"
#include "start_options.h"
#include "text.h"
#include "window/chosen_calendar.h"

namespace parubo::win32 {

namespace {

using namespace behaviour;

// Shows a message box asked for after the current event.
constexpr UINT kShowDeferredMessage = WM_APP + 1;

constexpr WindowId kWindows[] = {WindowId::Main, WindowId::Settings, WindowId::Explanation, WindowId::HolidayList,
                                 WindowId::Version};

// The id serves directly as an index into windows_ and focus_before_leaving_, so the WindowId
// values have to fit those arrays.
constexpr std::size_t index_of(WindowId id) { return static_cast<std::size_t>(id); }

bool is_modal(WindowId id) { return form_of(id).modal; }

// Puts a window above the others and makes it active, restoring it first
// when it was minimised.
void bring_to_front(HWND window) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    SetActiveWindow(window);
}

// A key without a case of its own, such as Left or F5, counts as Character too.
EntryKey entry_key(WPARAM key) {
    switch (key) {
        case VK_RETURN: return EntryKey::Enter;
        case VK_DOWN: return EntryKey::Down;
        case VK_DELETE: return EntryKey::Delete;
        case VK_TAB: return EntryKey::Tab;
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_LWIN:
        case VK_RWIN:
        case VK_CAPITAL:
        case VK_NUMLOCK: return EntryKey::ModifierOnly;
        default: return EntryKey::Character;
    }
}

std::wstring window_text(HWND hwnd) {
    // One place more than the length, for the terminating null. "R010901" has 7 characters, is
    // read into a buffer of 8, and the returned count 7 cuts the string back. The reported length
    // can be larger than the text, so the copied count decides.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

// Ctrl+H and Ctrl+V: the menu's 説明 and ﾊﾞｰｼﾞｮﾝ情報, by the shortcuts the
// layout data gives them.
HACCEL make_accelerators() {
    std::vector<ACCEL> keys;
    const auto menu = forms::HONGAMEN().menu;
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const std::string_view shortcut = menu[i].shortcut;
        // Only the form "Ctrl+" and one character is taken: in "Ctrl+H", index 5 is 'H', and for a
        // capital letter or a digit the character is also the virtual key code. The command id is
        // the entry's place in the menu, so menu_name_of_id can find it again.
        if (shortcut.size() != 6 || shortcut.substr(0, 5) != "Ctrl+") continue;
        keys.push_back(ACCEL{FVIRTKEY | FCONTROL, static_cast<WORD>(shortcut[5]),
                             static_cast<WORD>(kFirstMenuId + i)});
    }
    return CreateAcceleratorTableW(keys.data(), static_cast<int>(keys.size()));
}

}  // namespace

Program::Program(Module1& module, std::filesystem::path settings_folder)
    : behaviour_(module, std::move(settings_folder)), accelerators_(make_accelerators()) {}

Program::~Program() {
    // The windows go first, while the members their listeners use through `this` still exist.
    for (auto& w : windows_) w.reset();
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

FormWindow* Program::window(WindowId id) const { return windows_[index_of(id)].get(); }

// A window that is not in windows_ is taken for the main one.
Program::WindowId Program::id_of(const FormWindow& w) const {
    for (WindowId id : kWindows)
        if (window(id) == &w) return id;
    return WindowId::Main;
}

void Program::send(const Event& event) { carry_out(behaviour_.handle(event)); }

void Program::carry_out(const Answer& a) {
    // Windows that do not block open before others close, so that close_window does not find the
    // last one gone and end the program while a new one is still to come.
    for (WindowId id : a.open)
        if (!is_modal(id)) open_window(id);
    for (WindowId id : a.close) close_window(id);
    for (WindowId id : kWindows) {
        FormWindow* w = window(id);
        if (!w) continue;
        // Each open window is redrawn after each event from the engine's current state, so no one
        // has to track what changed.
        w->draw(behaviour_.window(id));
        describe_controls(*w, behaviour_.window(id));
    }
    if (a.focus)
        if (FormWindow* w = window(a.focus->window))
            if (HWND c = w->control(a.focus->control)) SetFocus(c);
    if (a.beep) MessageBeep(MB_OK);
    if (a.bring_forward)
        if (FormWindow* w = window(*a.bring_forward)) bring_to_front(w->hwnd());
    if (a.message) {
        if (a.message->after_current_event && window(a.message->owner)) {
            // The posted message is handled only after the current one has returned. Without an
            // open owner there is no window to post to, and the box appears at once.
            deferred_messages_.push_back(*a.message);
            PostMessageW(window(a.message->owner)->hwnd(), kShowDeferredMessage, 0, 0);
        } else {
            show_message(*a.message);
        }
    }
    // run_modal returns only when its window has gone, so the drawing, focus and messages of this
    // answer have to be done before it.
    for (WindowId id : a.open)
        if (is_modal(id)) run_modal(id);
    if (a.end_program) {
        // Every window goes at once; nothing is saved.
        for (WindowId id : kWindows)
            if (FormWindow* w = window(id)) ShowWindow(w->hwnd(), SW_HIDE);
        PostQuitMessage(0);
    }
}

void Program::open_window(WindowId id) {
    // A window that is already open is only shown again; it is not made a second time.
    FormWindow* w = window(id);
    if (!w) {
        auto made = std::make_unique<FormWindow>(
            form_of(id), [this](FormWindow& fw, UINT m, WPARAM wp, LPARAM lp, LRESULT* r) {
                return listen(fw, m, wp, lp, r);
            });
        const FormWindow* main = window(WindowId::Main);
        HWND near_window = id == WindowId::Main || !main ? nullptr : main->hwnd();
        if (id == WindowId::HolidayList && window(WindowId::Explanation))
            near_window = window(WindowId::Explanation)->hwnd();
        // On failure `made` deletes the object and the slot stays empty, which the callers take as
        // no window.
        if (!made->create(near_window, behaviour_.window(id))) return;
        w = made.get();
        windows_[index_of(id)] = std::move(made);
        // Seeds the remembered focus, so that the first activation puts it on the form's first
        // control.
        focus_before_leaving_[index_of(id)] = w->control(w->form().first_focus);
        if (id == WindowId::Main) {
            HWND box = w->control("Text1");
            // Dates are typed in Latin letters and digits: no input method here.
            ImmAssociateContext(box, nullptr);
            SetWindowSubclass(box, &Program::entry_box_procedure, 1, reinterpret_cast<DWORD_PTR>(this));
        }
        describe_controls(*w, behaviour_.window(id));
    }
    // Showing the window activates it, and listen() then looks it up by id, so it must already be
    // in windows_.
    ShowWindow(w->hwnd(), SW_SHOW);
}

// Runs its own message loop until the window is gone, with the owner disabled meanwhile. The
// caller stays suspended in carry_out.
void Program::run_modal(WindowId id) {
    open_window(id);
    FormWindow* w = window(id);
    if (!w) return;
    // The loop checks the handle and not `w`: closing moves the object to retired_, and the
    // clear() at the end of a round deletes it.
    HWND modal = w->hwnd();
    HWND owner = GetWindow(modal, GW_OWNER);
    if (owner) EnableWindow(owner, FALSE);
    MSG msg;
    bool quit = false;
    while (IsWindow(modal)) {
        // 0 means WM_QUIT, which this call has taken from the queue. It is posted again below so
        // that the outer loop ends too.
        if (GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            quit = true;
            break;
        }
        if (!IsDialogMessageW(modal, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        retired_.clear();
    }
    // close_window has already enabled the owner when it closed the window; after a quit it is
    // still disabled here.
    if (owner && IsWindow(owner)) EnableWindow(owner, TRUE);
    if (quit) PostQuitMessage(static_cast<int>(msg.wParam));
}

void Program::close_window(WindowId id) {
    std::unique_ptr<FormWindow>& w = windows_[index_of(id)];
    if (!w) return;
    // The owner of a modal window is enabled before the window goes, so
    // Windows hands the activation back to it and not to another program.
    if (HWND owner = GetWindow(w->hwnd(), GW_OWNER)) EnableWindow(owner, TRUE);
    // The window is still in its slot while it is destroyed, so the messages sent meanwhile find
    // the right id.
    DestroyWindow(w->hwnd());
    // A window is often closed from within its own message handler. Deleting the object here would
    // pull it from under the running code, so it waits for a message loop.
    retired_.push_back(std::move(w));
    bool any_left = false;
    for (const auto& left : windows_) any_left = any_left || left;
    // With no window left no message could end the program, so it ends itself.
    if (!any_left) PostQuitMessage(0);
}

void Program::show_message(const Message& message) {
    const FormWindow* owner = window(message.owner);
    HWND owner_hwnd = owner ? owner->hwnd() : nullptr;
    const std::wstring text = widen(message.text);
    MessageAnswer answer = MessageAnswer::Ok;
    if (message.kind == MessageKind::ReplaceQuestion)
        answer = ask_to_replace(owner_hwnd, text) ? MessageAnswer::Replace : MessageAnswer::Keep;
    else
        show_check_message(owner_hwnd, text);
    // The answer goes back to the engine as an event, whose own answer may hold the next message.
    // These calls nest, and carry_out goes on only when the last box is closed.
    send(MessageClosed{answer});
}

bool Program::command(FormWindow& w, WPARAM wparam, LPARAM lparam) {
    const WindowId id = id_of(w);
    const int code = HIWORD(wparam);
    const int command_id = LOWORD(wparam);
    if (lparam == 0) {
        // A menu entry, or its shortcut.
        const std::string_view entry = w.menu_name_of_id(command_id);
        if (!entry.empty()) send(Command{id, std::string(entry)});
        return true;
    }
    // Esc comes in as IDCANCEL. It gets here only with a control handle in lparam, so a window
    // that closes on Esc needs a control with that id.
    if (command_id == IDCANCEL && w.form().closes_on_escape) {
        send(Closed{id});
        // The engine has the last word: while it still counts the window as open, the window
        // stays. If carry_out has closed it already, close_window finds the slot empty and does
        // nothing.
        if (!behaviour_.window(id).open) close_window(id);
        return true;
    }
    const HWND child = reinterpret_cast<HWND>(lparam);
    const std::string_view name = w.name_of(child);
    const forms::Control* spec = w.form().control(name);
    // Setting texts and ticks while drawing causes notifications of its own. Passed on, they would
    // reach the engine as if the user had typed or clicked.
    if (!spec || w.drawing()) return true;
    switch (spec->kind) {
        case forms::ControlKind::Button:
            if (code == BN_CLICKED) send(Command{id, std::string(name)});
            break;
        case forms::ControlKind::CheckBox:
        case forms::ControlKind::OptionButton:
            if (code == BN_CLICKED)
                send(Toggled{id, std::string(name), SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED});
            break;
        case forms::ControlKind::Label:
            if (code == STN_CLICKED) send(Command{id, std::string(name)});
            break;
        case forms::ControlKind::TextBox:
            // Sends the whole text each time, not the single key.
            if (code == EN_CHANGE) send(EntryTextChanged{narrow(window_text(child))});
            break;
        default: break;
    }
    return true;
}

bool Program::listen(FormWindow& w, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    const WindowId id = id_of(w);
    switch (message) {
        case WM_COMMAND: *result = 0; return command(w, wparam, lparam);
        case WM_ACTIVATE: {
            if (LOWORD(wparam) == WA_INACTIVE) {
                // Remembered for each window separately, to be restored at its next activation.
                focus_before_leaving_[index_of(id)] = GetFocus();
                return false;
            }
            if (HIWORD(wparam)) return false;  // minimised
            // Not done through send(), because the answer is needed below to see whether it set a
            // focus.
            const Answer a = behaviour_.handle(Activated{id});
            carry_out(a);
            // Where the activation says nothing, the focus goes back where it was.
            HWND focus = focus_before_leaving_[index_of(id)];
            // window(id) is tested before `w` is used, since carrying out the answer may have
            // closed this window.
            if (!a.focus && window(id) && focus && IsChild(w.hwnd(), focus) && IsWindowEnabled(focus) &&
                IsWindowVisible(focus))
                SetFocus(focus);
            *result = 0;
            return true;
        }
        case WM_CLOSE:
            send(Closed{id});
            if (!behaviour_.window(id).open) close_window(id);
            *result = 0;
            return true;
        case kShowDeferredMessage: {
            std::vector<Message> due;
            // The list is taken out first. A message box dispatches messages while it is open, so
            // new entries may be added during the loop. With two messages waiting, the first post
            // shows both and the second finds the list empty.
            due.swap(deferred_messages_);
            for (const Message& m : due) show_message(m);
            *result = 0;
            return true;
        }
        default: return false;
    }
}

LRESULT CALLBACK Program::entry_box_procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                              DWORD_PTR self) {
    // The pointer given to SetWindowSubclass in open_window.
    auto* program = reinterpret_cast<Program*>(self);
    switch (message) {
        case WM_GETDLGCODE: {
            LRESULT code = DefSubclassProc(box, message, wparam, lparam);
            // Enter belongs to the box, not to a default button.
            if (wparam == VK_RETURN) code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN: {
            const Answer a = program->behaviour_.handle(EntryKeyDown{entry_key(wparam), {}});
            program->carry_out(a);
            // A key the engine has used does not reach the edit control; the others take their
            // normal course.
            if (a.key_used) return 0;
            break;
        }
        case WM_CHAR:
            if (wparam == L'\r' || wparam == L'\n') return 0;  // Enter never goes into the box
            break;
        // Announced before the paste itself, which happens in DefSubclassProc below; the new text
        // then arrives through EN_CHANGE.
        case WM_PASTE: program->send(EntryTextArriving{}); break;
        case WM_KILLFOCUS: {
            // To another control of the main window the box hides; to another
            // window, a message box or the menu it stays.
            const HWND next = reinterpret_cast<HWND>(wparam);
            const FormWindow* main = program->window(WindowId::Main);
            // A click on ﾘｾｯﾄ moves the focus to a child of the main window, so the event carries
            // false. When another program takes over, `next` is null and it carries true.
            const bool within = main && next && IsChild(main->hwnd(), next);
            program->send(EntryFocusLost{!within});
            break;
        }
        default: break;
    }
    return DefSubclassProc(box, message, wparam, lparam);
}

// Returns true when the message is used up and must not be dispatched again. The shortcuts come
// first, or the date box would take Ctrl+V as a paste.
bool Program::translate(MSG& msg) {
    const FormWindow* main = window(WindowId::Main);
    // Ctrl+H and Ctrl+V belong to the menu wherever the focus is in the
    // main window, the date box included.
    if (main && (msg.hwnd == main->hwnd() || IsChild(main->hwnd(), msg.hwnd)) &&
        TranslateAcceleratorW(main->hwnd(), accelerators_, &msg))
        return true;
    // Modal windows get their Tab and Esc handling from the loop in run_modal.
    for (WindowId id : {WindowId::Main, WindowId::Settings})
        if (const FormWindow* w = window(id); w && IsDialogMessageW(w->hwnd(), &msg)) return true;
    return false;
}

int Program::run(bool end_after_first_frame) {
    carry_out(behaviour_.start());
    MSG msg;
    if (end_after_first_frame) {
        // Windows sends WM_PAINT only when nothing else is queued: once the
        // queue is empty, every window has painted.
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!translate(msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        }
        GdiFlush();
        return 0;
    }
    // Ends on WM_QUIT, whose wParam becomes the exit code, and also on -1, an error.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!translate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        retired_.clear();
    }
    return static_cast<int>(msg.wParam);
}

std::filesystem::path executable_folder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        // A result equal to the buffer size means the path was cut off. A path of 300 characters
        // fills the first 260, the buffer doubles to 520, and the second call returns 300. On
        // failure the folder is empty.
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    return std::filesystem::path(name).parent_path();
}

int run_program(const std::vector<std::wstring>& arguments, bool end_after_first_frame) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    std::unique_ptr<ChosenCalendar> chosen;
    // Without arguments `chosen` stays null, and Module1 gets no chosen calendar.
    if (!arguments.empty()) {
        std::vector<std::string> utf8_arguments;
        for (const std::wstring& argument : arguments) utf8_arguments.push_back(narrow(argument));
        // A program without a console says what it refuses in a Check
        // message box, as it says every other problem: in Japanese, escaped.
        auto refuse = [](const ui::StartOptionsError& error) {
            show_check_message(nullptr, widen(visible_text(error.japanese)));
            return ui::kBadArgumentsExit;
        };
        auto request = ui::read_start_request(utf8_arguments);
        if (auto* error = std::get_if<ui::StartOptionsError>(&request)) return refuse(*error);
        ui::StartRequest& start = std::get<ui::StartRequest>(request);
        // Help is shown and the program ends before a window class or a setting is touched.
        if (start.help) {
            MessageBoxW(nullptr, widen(ui::start_options_help()).c_str(), L"パルボ", MB_OK | MB_ICONINFORMATION);
            return 0;
        }
        chosen = std::move(start.calendar);
    }

    FormWindow::register_class(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));
    Module1 module;
    // Module1 holds only a bare pointer. `chosen` is declared before `module` and `program`, so it
    // is destroyed after both.
    module.chosen_calendar = chosen.get();
    Program program(module, executable_folder());
    const int status = program.run(end_after_first_frame);
    // The start-up benchmark ends here, as the bare window it is measured
    // against ends: the windows go with the process. Taking them down one
    // by one is no part of the start, and under Wine on a display without
    // a window manager hiding a shown window waits 2 s for the manager's
    // word that it was mapped, which never comes.
    if (end_after_first_frame) ExitProcess(static_cast<UINT>(status));
    return status;
}

}  // namespace parubo::win32
