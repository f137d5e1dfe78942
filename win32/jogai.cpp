/*
 * Runs the settings dialog, where ticking a box excludes a class of days at once in the shared
 * Module1 and ＯＫ writes the settings to file. Window messages enter through handle(), which sends
 * button clicks to ok_clicked and cancel_clicked, other clicks to box_changed, and activations to
 * run_activation, which copies Module1 back into the controls. The ways out lead through leave(),
 * whose flag is read again while the window is being destroyed. A chosen calendar with fixed
 * classes takes the four boxes out of this traffic: they stay ticked and disabled, and their state
 * is not stored.
 */
#include "jogai.h"

#include "layouts.h"
#include "messages.h"
#include "program.h"
#include "text.h"
#include "window/chosen_calendar.h"
#include "window/settings_procedures.h"

namespace parubo::win32 {

namespace {

// The day class of each check box, Check1 to Check4.
constexpr DayClass kDayClassOfBox[] = {DayClass::Saturday, DayClass::Sunday, DayClass::Holiday, DayClass::NewYear};

std::string box_name(int n) { return "Check" + std::to_string(n); }

FormSpec layout_for(const Module1& m) {
    FormSpec spec = jogai_layout();
    if (m.chosen_calendar && m.chosen_calendar->classes_fixed()) {
        // Why the boxes cannot be changed, beside them.
        ControlSpec note;
        note.name = "FixedClassesNote";
        note.caption = widen(m.chosen_calendar->fixed_classes_note());
        // The note fits the gap right of Frame1, which ends at 120 + 1335 = 1455: it runs from
        // 1560 to 2580 in a window 2700 wide, and ends at 1800, above ＯＫ at 2040.
        note.left = 1560, note.top = 240, note.width = 1020, note.height = 1560;
        note.background = kNoColour;
        // Inserted at the front, it leaves the other controls in their order, which is also their
        // tab order.
        spec.controls.insert(spec.controls.begin(), note);
    }
    return spec;
}

}  // namespace

JOGAI::JOGAI(Program& program) : Form(layout_for(program.module())), program_(program) {
    const Module1& m = program.module();
    // The same test as in layout_for, which runs before this member is set. The two must agree, or
    // the note and the disabled boxes would not appear together.
    classes_fixed_ = m.chosen_calendar && m.chosen_calendar->classes_fixed();
}

HWND JOGAI::open(HWND near_window) {
    HWND window = create(nullptr, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU);
    if (!window) return nullptr;
    if (classes_fixed_) {
        for (int n = 1; n <= 4; ++n) {
            SendMessageW(control(box_name(n)), BM_SETCHECK, BST_CHECKED, 0);
            set_enabled(box_name(n), false);
        }
    }
    if (near_window) {
        RECT r;
        GetWindowRect(near_window, &r);
        // 600 twips are 40 pixels at 96 dpi, so the dialog opens a little below and to the right
        // of near_window.
        const int step = twips_to_px(600, dpi());
        SetWindowPos(window, nullptr, r.left + step, r.top + step, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return window;
}

void JOGAI::run_activation() {
    const Module1& m = program_.module();
    // Box n belongs to entry n - 1: Check3 takes kDayClassOfBox[2], Holiday, and the id kIdCheck1
    // + 2.
    for (int n = 1; n <= 4 && !classes_fixed_; ++n) {
        const ClassShown shown = class_shown(m, kDayClassOfBox[n - 1]);
        if (shown == ClassShown::LeftAsIs) continue;
        // Setting a box stores its value again, as a click would: no change.
        SendMessageW(control(box_name(n)), BM_SETCHECK, shown == ClassShown::Excluded ? BST_CHECKED : BST_UNCHECKED,
                     0);
        // BM_SETCHECK sends no click notification, so the handler is called directly.
        box_changed(kIdCheck1 + n - 1);
    }
    if (value_of(m.NENHYOJI) == kWesternYears) {
        CheckRadioButton(hwnd(), kIdOption1, kIdOption2, kIdOption1);
    } else if (value_of(m.NENHYOJI) == kEraYears) {
        CheckRadioButton(hwnd(), kIdOption1, kIdOption2, kIdOption2);
    }
}

void JOGAI::box_changed(int id) {
    Module1& m = program_.module();
    if (id >= kIdCheck1 && id <= kIdCheck4 && !classes_fixed_) {
        const int n = id - kIdCheck1 + 1;
        const bool ticked = SendMessageW(control(box_name(n)), BM_GETCHECK, 0, 0) == BST_CHECKED;
        set_class_excluded(m, kDayClassOfBox[n - 1], ticked);
    }
    // An option stores its value only while it is ticked, so a notification from the one just
    // cleared cannot overwrite the new choice.
    if (id == kIdOption1 && SendMessageW(control("Option1"), BM_GETCHECK, 0, 0) == BST_CHECKED)
        m.NENHYOJI = kWesternYears;
    if (id == kIdOption2 && SendMessageW(control("Option2"), BM_GETCHECK, 0, 0) == BST_CHECKED)
        m.NENHYOJI = kEraYears;
}

void JOGAI::ok_clicked() {
    Module1& m = program_.module();
    // The first try reports an unreadable file instead of replacing it; only the user's yes leads
    // to the second call below.
    SaveResult saved = KAKIKOMI(m, program_.settings_folder());
    if (saved.status == SaveResult::Status::Unreadable) {
        // A file that cannot be read is replaced only when the user says so,
        // the old one kept beside it; else the dialog stays, to cancel.
        std::wstring question = L"設定ファイルを読み込めません。" + widen(load_problem_text(saved.unreadable));
        if (saved.error)
            question += L"\n" + saved.error->path.wstring() + L"\n" + widen(saved.error->reason);
        question += L"\n\nこのファイルを今の設定で置き換えますか？\n"
                    L"元のファイルは削除せず、同じフォルダーに"
                    L"「SE.DAT.（英数字12文字）.parubo-old」という名前で残します。";
        if (!ask_to_replace(hwnd(), question)) return;
        saved = KAKIKOMI(m, program_.settings_folder(), UnreadableFile::Replace);
    }
    // Failed passes this test: the dialog still closes as confirmed, and the failure is reported
    // just before it goes.
    if (!saved.saved() && saved.status != SaveResult::Status::Failed) {
        // Refused with the file untouched: the dialog stays, to cancel.
        if (saved.error)
            show_check_message(hwnd(), widen(save_status_text(saved.status)) + L"\n" +
                                           saved.error->path.wstring() + L"\n" + widen(saved.error->reason));
        return;
    }
    m.MODORI = Modori::SettingsConfirmed;
    if (saved.status != SaveResult::Status::Saved || saved.old_file_kept) program_.report_save_failure(hwnd(), saved);
    leave(true);
}

void JOGAI::cancel_clicked() {
    // Nothing is undone in Module1 here; MODORI only records how the dialog was left.
    program_.module().MODORI = Modori::SettingsCancelled;
    leave(true);
}

void JOGAI::leave(bool by_button) {
    // Set before DestroyWindow, which sends WM_DESTROY before it returns; handle() passes the flag
    // on from there.
    left_by_button_ = by_button;
    DestroyWindow(hwnd());
}

bool JOGAI::handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    switch (message) {
        case WM_COMMAND:
            *result = 0;
            if (HIWORD(wparam) != BN_CLICKED) return true;
            switch (LOWORD(wparam)) {
                case kIdCommand1: ok_clicked(); break;
                case kIdCommand2: cancel_clicked(); break;
                default: box_changed(LOWORD(wparam)); break;
            }
            return true;
        case WM_ACTIVATE:
            // Coming over from the main window (or at the first showing) is
            // an activation; from a message box or another program it is not.
            if (LOWORD(wparam) == WA_INACTIVE) {
                focus_before_leaving_ = GetFocus();
            } else {
                if (!activated_once_ || program_.is_main_window(reinterpret_cast<HWND>(lparam))) run_activation();
                // The focus starts on ＯＫ, and comes back where it was.
                HWND focus = activated_once_ ? focus_before_leaving_ : control("Command1");
                // The remembered control may be null or disabled by now; ＯＫ then takes the focus.
                if (!focus || !IsChild(hwnd(), focus) || !IsWindowEnabled(focus)) focus = control("Command1");
                activated_once_ = true;
                SetFocus(focus);
            }
            *result = 0;
            return true;
        case WM_CLOSE:
            // The close box leaves MODORI as it was, unlike the two buttons.
            leave(false);
            *result = 0;
            return true;
        case WM_DESTROY:
            program_.settings_dialog_left(left_by_button_);
            return false;
        default: return false;
    }
}

}  // namespace parubo::win32
