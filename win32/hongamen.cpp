/*
 * Runs the main window: a date typed into Text1 is evaluated on Enter, and the outcome is shown in
 * the numbered labels. handle() routes buttons, menu and activation, while entry_box_procedure()
 * sees the keys of the box before the edit control does. The date and the settings live in the
 * program's Module1, which the calls made here read and change; the window keeps little besides
 * the focus to restore and SAINYURYOKU_. That flag is 1 when the next key or paste is to start a
 * new date in an emptied box. The month buttons are enabled once a date has been accepted and
 * disabled again when it is cleared.
 */
#include "hongamen.h"

#include <commctrl.h>
#include <imm.h>

#include <chrono>

#include "layouts.h"
#include "messages.h"
#include "program.h"
#include "reference_windows.h"
#include "text.h"
#include "window/chosen_calendar.h"
#include "window/date_entry.h"
#include "window/month_stepping.h"
#include "window/reset.h"
#include "window/settings_procedures.h"

namespace parubo::win32 {

namespace {

// The first item is a command on the bar itself, the second opens the drop-down. The ids are those
// that handle() tests for. Once the window has the bar, Windows destroys both menus with it.
HMENU make_menu() {
    HMENU help = CreatePopupMenu();
    AppendMenuW(help, MF_STRING, kIdM31, L"説明(&H)\tCtrl+H");
    AppendMenuW(help, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(help, MF_STRING, kIdM33, L"ﾊﾞｰｼﾞｮﾝ情報(&V)\tCtrl+V");
    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_STRING, kIdM1, L"設定(&S)");
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"ﾍﾙﾌﾟ(&H)");
    return bar;
}

// Keys that type nothing by themselves. Without this test, pressing Shift alone would already
// empty the box when a fresh entry is due.
bool is_modifier_only(WPARAM key) {
    switch (key) {
        case VK_SHIFT:
        case VK_CONTROL:
        case VK_MENU:
        case VK_LWIN:
        case VK_RWIN:
        case VK_CAPITAL:
        case VK_NUMLOCK: return true;
        default: return false;
    }
}

}  // namespace

// Sets the shared values before any window exists; run_activation() later chooses its path by
// MODORI.
HONGAMEN::HONGAMEN(Program& program) : Form(hongamen_layout()), program_(program) {
    Module1& m = program_.module();
    m.MODORI = Modori::Nothing;
    m.GETSUMATSU = 0;
}

HWND HONGAMEN::open() {
    HWND window = create(nullptr, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                         make_menu());
    if (!window) return nullptr;
    // Without a chosen calendar the title stays as create() left it.
    if (const ChosenCalendar* chosen = program_.module().chosen_calendar)
        SetWindowTextW(window, widen(chosen->title()).c_str());
    HWND box = control("Text1");
    // Dates are typed in Latin letters and digits: no input method here.
    ImmAssociateContext(box, nullptr);
    // The subclass procedure gets `this` with every message, so this object must live as long as
    // the box does.
    SetWindowSubclass(box, &HONGAMEN::entry_box_procedure, 1, reinterpret_cast<DWORD_PTR>(this));
    return window;
}

// Reads the settings again and brings the display into line with them. It runs on coming back from
// the settings dialog and after the explanation and version windows.
void HONGAMEN::run_activation() {
    Module1& m = program_.module();
    const LoadResult loaded = YOMIKOMI(m, program_.settings_folder());
    // Anything but a full load is reported, but just a failed one stops here, with the display
    // left as it was.
    if (loaded.status != LoadResult::Status::Loaded) program_.report_load_problem(loaded);
    if (loaded.status == LoadResult::Status::Failed) return;

    show_settings_on_display();
    // Confirmed settings clear the old result. Command1_Click() also brings back the entry box, so
    // nothing is left to do after it.
    if (m.MODORI == Modori::SettingsConfirmed) {
        Command1_Click();
        return;
    }
    if (m.MODORI == Modori::Nothing) disable_month_buttons();
    bring_back_entry_box();
}

void HONGAMEN::show_settings_on_display() {
    const Module1& m = program_.module();
    constexpr DayClass kListed[] = {DayClass::Saturday, DayClass::Sunday, DayClass::Holiday, DayClass::NewYear};
    // A calendar with fixed classes shows all four as excluded, whatever the settings say.
    const bool fixed = m.chosen_calendar && m.chosen_calendar->classes_fixed();
    for (int i = 0; i < 4; ++i) {
        const ClassShown shown = fixed ? ClassShown::Excluded : class_shown(m, kListed[i]);
        // The list order gives the label: Saturday is Label12, Sunday Label13, Holiday Label14 and
        // NewYear Label15. A result that is neither of the two tested below leaves the label as it
        // is.
        const std::string name = "Label" + std::to_string(12 + i);
        if (shown == ClassShown::Excluded) set_visible(name, true);
        if (shown == ClassShown::NotExcluded) set_visible(name, false);
    }
    if (value_of(m.NENHYOJI) == kWesternYears) set_text("Label19", L"西暦");
    if (value_of(m.NENHYOJI) == kEraYears) set_text("Label19", L"元号");
}

// Resets the engine as well as the display, so that no earlier date is left behind the emptied
// labels.
void HONGAMEN::Command1_Click() {
    reset_engine(program_.module());
    set_text("Text1", L"");
    for (int n = 1; n <= 9; ++n) set_text("Label" + std::to_string(n), L"");
    disable_month_buttons();
    MessageBeep(MB_OK);
    bring_back_entry_box();
}

void HONGAMEN::bring_back_entry_box() {
    set_visible("Text1", true);
    // Whatever the box still holds is dropped at the next key, not now.
    SAINYURYOKU_ = 1;
    set_align("Text1", Align::Left);
    SetFocus(control("Text1"));
}

// enter_pressed() enables them again when a date is accepted.
void HONGAMEN::disable_month_buttons() {
    // A disabled button cannot keep the focus: it goes to the date box.
    set_enabled("Command4", false);
    set_enabled("Command5", false);
}

// Works once: the flag drops to 0 with the first key, so the characters after it add to the same
// date.
void HONGAMEN::start_fresh_entry_if_due() {
    if (SAINYURYOKU_ != 1) return;
    set_text("Text1", L"");
    SAINYURYOKU_ = 0;
}

// True means the key is used up and the edit control must not see it.
bool HONGAMEN::entry_box_key_down(WPARAM key) {
    switch (key) {
        case VK_DOWN:
            set_visible("Text1", false);
            SAINYURYOKU_ = 1;
            SetFocus(control("Command1"));
            return true;
        case VK_DELETE: delete_pressed(); return false;  // the key then deletes in the empty box as usual
        // Leaves before the fresh start below, so moving on with Tab does not empty the box.
        case VK_TAB: return false;
        default: break;
    }
    if (is_modifier_only(key)) return false;
    // Comes before the test for Enter. If Enter is pressed while the flag is 1, the box is emptied
    // first and press_enter() receives an empty text.
    start_fresh_entry_if_due();
    if (key == VK_RETURN) {
        enter_pressed();
        return true;
    }
    return false;
}

void HONGAMEN::enter_pressed() {
    Module1& m = program_.module();
    const EnterOutcome outcome = press_enter(m, narrow(text("Text1")));
    switch (outcome.kind) {
        case EnterOutcome::Kind::Ignored: break;
        case EnterOutcome::Kind::PleaseType:
            show_check_message(hwnd(), widen(outcome.message));
            // The text stays in view for now and goes with the next key. A rejected date is
            // removed at once instead, so that case does not need the flag.
            SAINYURYOKU_ = 1;
            set_visible("Text1", true);
            SetFocus(control("Text1"));
            break;
        case EnterOutcome::Kind::Rejected:
            show_check_message(hwnd(), widen(outcome.message));
            set_text("Text1", L"");
            set_visible("Text1", true);
            SetFocus(control("Text1"));
            break;
        case EnterOutcome::Kind::Accepted:
            if (outcome.accepted)
                show_result_labels(outcome.accepted->label1, outcome.accepted->label2, outcome.accepted->results);
            // From here step() has an accepted date to work from.
            set_enabled("Command4", true);
            set_enabled("Command5", true);
            SetFocus(control("Command1"));
            set_visible("Text1", false);
            break;
    }
}

// Clears the typed date and Label1 but leaves the other result labels standing, unlike
// Command1_Click().
void HONGAMEN::delete_pressed() {
    clear_typed_date(program_.module());
    set_text("Text1", L"");
    set_text("Label1", L"");
    disable_month_buttons();
}

// Clicking the shown date starts a new one: the box comes back with the focus, and Label2 is
// cleared as well.
void HONGAMEN::label1_clicked() {
    clear_typed_date(program_.module());
    set_text("Label1", L"");
    set_text("Text1", L"");
    set_text("Label2", L"");
    set_visible("Text1", true);
    SAINYURYOKU_ = 1;
    SetFocus(control("Text1"));
    disable_month_buttons();
}

void HONGAMEN::step(StepDirection direction) {
    const std::optional<ShownDate> stepped = step_month(program_.module(), direction);
    // No date to show means nothing changes on the display.
    if (!stepped) return;
    show_result_labels(stepped->label1, stepped->label2, stepped->results);
    // The box is emptied so that it does not hold a different date from the one now shown.
    set_text("Text1", L"");
}

void HONGAMEN::show_result_labels(const std::string& label1, const std::string& label2,
                                  const ResultLabels& results) {
    set_text("Label1", widen(label1));
    set_text("Label2", widen(label2));
    set_text("Label3", widen(results.label3));
    set_text("Label4", widen(results.label4));
    // The reasons fill the labels from Label5 on, one for each line. at() throws if there are
    // fewer reasons than kReasonLines.
    for (int i = 0; i < kReasonLines; ++i)
        set_text("Label" + std::to_string(5 + i), widen(results.reasons.at(static_cast<std::size_t>(i))));
}

void HONGAMEN::open_explanation() {
    const Module1& m = program_.module();
    std::string list;
    if (m.chosen_calendar) {
        // The year of the current date; with none, this year.
        const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
        const Date shown = m.NENGAPPI ? *m.NENGAPPI : Date{today};
        // Without a chosen calendar the list stays empty, and the window is opened all the same.
        list = year_holiday_list(*m.chosen_calendar, static_cast<int>(shown.year()));
    }
    open_explanation_window(hwnd(), list);
    // Called directly, because WM_ACTIVATE runs the activation just for the settings dialog and
    // not for this window.
    run_activation();
}

void HONGAMEN::draw_arrow(const DRAWITEMSTRUCT& item) {
    // A black arrow pointing down on its own green, drawn for the DPI in force.
    HDC dc = item.hDC;
    const RECT r = item.rcItem;
    HBRUSH ground = CreateSolidBrush(RGB(185, 255, 185));
    FillRect(dc, &r, ground);
    DeleteObject(ground);
    const int d = dpi();
    // Rounds to the nearest pixel: 21 at 120 DPI is (2520 + 48) / 96 = 26.
    auto px = [d](int layout_px) { return (layout_px * d + 48) / 96; };
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const RECT shaft{r.left + px(13), r.top + px(3), r.left + px(21), r.top + px(17)};
    FillRect(dc, &shaft, black);
    const POINT head[] = {{r.left + px(5), r.top + px(16)}, {r.left + px(29), r.top + px(16)},
                          {r.left + px(17), r.top + px(29)}};
    HGDIOBJ old_brush = SelectObject(dc, black);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, head, 3);
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
}

// True means the message is dealt with and *result is the answer; false leaves it to the default
// handling.
bool HONGAMEN::handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    switch (message) {
        case WM_COMMAND: {
            const int id = LOWORD(wparam);
            const int code = HIWORD(wparam);
            *result = 0;
            if (id == kIdLabel1) {
                // A label also reports other events, such as a double click, under the same id.
                // They are swallowed without clearing anything.
                if (code == STN_CLICKED) label1_clicked();
                return true;
            }
            switch (id) {
                case kIdCommand1: Command1_Click(); break;
                case kIdCommand2: program_.end_program(); break;
                case kIdCommand4: step(StepDirection::Forward); break;
                case kIdCommand5: step(StepDirection::Back); break;
                case kIdM1: program_.open_settings_dialog(); break;
                case kIdM31: open_explanation(); break;
                case kIdM33:
                    open_version_window(hwnd());
                    run_activation();
                    break;
                default: break;
            }
            return true;
        }
        case WM_DRAWITEM:
            // The control is not checked, so any owner-drawn control of this window would get the
            // arrow.
            draw_arrow(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
            *result = TRUE;
            return true;
        case WM_ACTIVATE: {
            const HWND other = reinterpret_cast<HWND>(lparam);
            if (LOWORD(wparam) == WA_INACTIVE) {
                // Kept so that the same control can take the focus again when the window comes
                // back.
                focus_before_leaving_ = GetFocus();
                return false;
            }
            // Coming over from the settings dialog is an activation; from
            // another program or a message box it is not.
            if (other && program_.is_settings_dialog(other)) {
                run_activation();
            } else if (focus_before_leaving_ && IsWindow(focus_before_leaving_) &&
                       IsWindowEnabled(focus_before_leaving_)) {
                // The control may have been destroyed or disabled in the meantime, hence the tests
                // above. Returning true afterwards matters: the default handling would give the
                // focus to the window itself.
                SetFocus(focus_before_leaving_);
            }
            *result = 0;
            return true;
        }
        case WM_CLOSE:
            // Destroying the window leads to WM_DESTROY, where the program is told.
            DestroyWindow(hwnd());
            *result = 0;
            return true;
        case WM_DESTROY:
            program_.main_window_gone();
            return false;
        default: return false;
    }
}

LRESULT CALLBACK HONGAMEN::entry_box_procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                               DWORD_PTR self) {
    auto* window = reinterpret_cast<HONGAMEN*>(self);
    switch (message) {
        case WM_GETDLGCODE: {
            // The edit control's own wishes are kept and the one for Enter is added. Without it
            // the dialog navigation would take Enter and entry_box_key_down() would not see it.
            LRESULT code = DefSubclassProc(box, message, wparam, lparam);
            // Enter belongs to the box, not to a default button.
            if (wparam == VK_RETURN) code |= DLGC_WANTMESSAGE;
            return code;
        }
        case WM_KEYDOWN:
            if (window->entry_box_key_down(wparam)) return 0;
            break;
        case WM_CHAR:
            // The character message follows the key message even when that was used up, so it has
            // to be stopped separately.
            if (wparam == L'\r' || wparam == L'\n') return 0;  // Enter never goes into the box
            break;
        // Pasting from the context menu comes with no key press, so the old text is cleared here
        // too.
        case WM_PASTE: window->start_fresh_entry_if_due(); break;
        case WM_KILLFOCUS: {
            // The box hides when the focus goes to another control of the
            // window; to another window, a message box or the menu it stays.
            const HWND next = reinterpret_cast<HWND>(wparam);
            if (next && IsChild(window->hwnd(), next)) ShowWindow(box, SW_HIDE);
            break;
        }
        default: break;
    }
    return DefSubclassProc(box, message, wparam, lparam);
}

}  // namespace parubo::win32
