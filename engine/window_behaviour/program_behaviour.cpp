#include "window_behaviour/program_behaviour.h"

#include <chrono>
#include <stdexcept>
#include <type_traits>

#include "forms/windows.h"
#include "window/chosen_calendar.h"
#include "window/date_entry.h"
#include "window/month_stepping.h"
#include "window/reset.h"
#include "window/settings_procedures.h"
#include "window_behaviour/texts.h"

namespace parubo::behaviour {

namespace {

constexpr std::size_t index_of(WindowId id) { return static_cast<std::size_t>(id); }
// Activation keys: never 0, which the rule keeps for "no window".
constexpr ActivationRule::WindowKey key_of(WindowId id) { return index_of(id) + 1; }

// The day class of each check box, Check1 to Check4, and of Label12 to Label15.
constexpr DayClass kDayClasses[] = {DayClass::Saturday, DayClass::Sunday, DayClass::Holiday, DayClass::NewYear};

std::string numbered(std::string_view stem, int n) { return std::string(stem) + std::to_string(n); }

bool is_modal(WindowId id) { return id != WindowId::Main && id != WindowId::Settings; }

}  // namespace

const forms::Form& form_of(WindowId window) {
    switch (window) {
        case WindowId::Main: return forms::HONGAMEN();
        case WindowId::Settings: return forms::JOGAI();
        case WindowId::Explanation: return forms::SETSUMEI();
        case WindowId::HolidayList: return forms::SAIJITSU();
        case WindowId::Version: return forms::VER();
    }
    return forms::HONGAMEN();
}

const ControlState* WindowState::find(std::string_view name) const {
    for (const auto& [control_name, state] : controls)
        if (control_name == name) return &state;
    return nullptr;
}

ProgramBehaviour::ProgramBehaviour(Module1& module, std::filesystem::path settings_folder)
    : m_(module), settings_folder_(std::move(settings_folder)) {
    for (WindowId id :
         {WindowId::Main, WindowId::Settings, WindowId::Explanation, WindowId::HolidayList, WindowId::Version})
        reset_window(id);
}

const WindowState& ProgramBehaviour::window(WindowId id) const { return windows_.at(index_of(id)); }

const ControlState& ProgramBehaviour::control(WindowId id, std::string_view name) const {
    if (const ControlState* found = window(id).find(name)) return *found;
    throw std::out_of_range("no control " + std::string(name) + " in " + std::string(form_of(id).name));
}

WindowState& ProgramBehaviour::state(WindowId id) { return windows_.at(index_of(id)); }

ControlState& ProgramBehaviour::ctl(WindowId id, std::string_view name) {
    return const_cast<ControlState&>(control(id, name));
}

void ProgramBehaviour::reset_window(WindowId id) {
    const forms::Form& form = form_of(id);
    WindowState& w = state(id);
    w.title = std::string(form.title);
    w.controls.clear();
    for (const forms::Control& c : form.controls) {
        ControlState s;
        s.text = std::string(c.caption);
        s.visible = c.visible && !c.on_demand;
        s.enabled = c.enabled;
        s.accessible_name = std::string(c.accessible_name);
        w.controls.emplace_back(std::string(c.name), std::move(s));
    }
}

Answer ProgramBehaviour::start() {
    Answer a;
    open_main_window(a);
    a.bring_forward = WindowId::Main;
    return a;
}

Answer ProgramBehaviour::handle(const Event& event) {
    Answer a;
    // While a message box is up, only its closing and activations count: a
    // button pressed under it (as the accessibility interface can) does nothing.
    const bool passes = !message_open() || std::holds_alternative<MessageClosed>(event) ||
                        std::holds_alternative<Activated>(event) || std::holds_alternative<EntryFocusLost>(event);
    if (passes) std::visit([&](const auto& e) { on(e, a); }, event);
    return a;
}

void ProgramBehaviour::ask(Answer& a, Message message, Pending then) {
    pending_ = then;
    activation_.message_box_activated();
    a.message = std::move(message);
}

// ---- Activations -----------------------------------------------------------

void ProgramBehaviour::on(const Activated& e, Answer& a) {
    if (!window(e.window).open) return;
    if (activation_.activated(key_of(e.window))) run_activation(e.window, a);
}

void ProgramBehaviour::run_activation(WindowId id, Answer& a) {
    if (id == WindowId::Main) main_activation(a);
    if (id == WindowId::Settings) settings_activation();
}

// ---- The main window ---------------------------------------------------------

void ProgramBehaviour::open_main_window(Answer& a) {
    WindowState& w = state(WindowId::Main);
    if (w.open) return;
    // The window's load.
    reset_window(WindowId::Main);
    w.open = true;
    if (m_.chosen_calendar) w.title = m_.chosen_calendar->title();
    activation_.forget(key_of(WindowId::Main));
    m_.MODORI = Modori::Nothing;
    m_.GETSUMATSU = 0;
    SAINYURYOKU_ = 0;
    announce_result();
    a.open.push_back(WindowId::Main);
}

void ProgramBehaviour::main_activation(Answer& a) {
    const LoadResult loaded = YOMIKOMI(m_, settings_folder_);
    if (loaded.status != LoadResult::Status::Loaded && loaded.error) report_load_problem(loaded.problem, *loaded.error, a);
    if (loaded.status == LoadResult::Status::Failed) return;

    show_settings_on_display();
    if (m_.MODORI == Modori::SettingsConfirmed) {
        reset_clicked(a);
        return;
    }
    if (m_.MODORI == Modori::Nothing) disable_month_buttons();
    bring_back_entry_box(a);
}

void ProgramBehaviour::report_load_problem(LoadProblem problem, const FileError& error, Answer& a) {
    // Told once per run for each kind of problem, so a file that stays
    // broken does not ask at every activation.
    if (!reported_problems_.insert(problem).second || message_open()) return;
    Message message{MessageKind::Check, WindowId::Main, file_problem_text(load_problem_text(problem), error), true};
    ask(a, std::move(message), Pending::LoadProblem);
}

void ProgramBehaviour::show_settings_on_display() {
    const bool fixed = m_.chosen_calendar && m_.chosen_calendar->classes_fixed();
    for (int i = 0; i < 4; ++i) {
        const ClassShown shown = fixed ? ClassShown::Excluded : class_shown(m_, kDayClasses[i]);
        ControlState& label = ctl(WindowId::Main, numbered("Label", 12 + i));
        if (shown == ClassShown::Excluded) label.visible = true;
        if (shown == ClassShown::NotExcluded) label.visible = false;
    }
    ControlState& years = ctl(WindowId::Main, "Label19");
    if (value_of(m_.NENHYOJI) == kWesternYears) years.text = "西暦";
    if (value_of(m_.NENHYOJI) == kEraYears) years.text = "元号";
}

void ProgramBehaviour::reset_clicked(Answer& a) {
    reset_engine(m_);
    ctl(WindowId::Main, "Text1").text.clear();
    clear_results();
    disable_month_buttons();
    a.beep = true;
    bring_back_entry_box(a);
}

void ProgramBehaviour::clear_results() {
    for (int n = 1; n <= 9; ++n) ctl(WindowId::Main, numbered("Label", n)).text.clear();
    announce_result();
}

void ProgramBehaviour::bring_back_entry_box(Answer& a) {
    ctl(WindowId::Main, "Text1").visible = true;
    SAINYURYOKU_ = 1;
    a.focus = ControlRef{WindowId::Main, "Text1"};
}

void ProgramBehaviour::disable_month_buttons() {
    ctl(WindowId::Main, "Command4").enabled = false;
    ctl(WindowId::Main, "Command5").enabled = false;
}

void ProgramBehaviour::on(const EntryKeyDown& e, Answer& a) {
    if (!window(WindowId::Main).open) return;
    switch (e.key) {
        case EntryKey::Down:
            ctl(WindowId::Main, "Text1").visible = false;
            SAINYURYOKU_ = 1;
            a.focus = ControlRef{WindowId::Main, "Command1"};
            a.key_used = true;
            return;
        case EntryKey::Delete: delete_pressed(); return;  // the key then deletes in the empty box as usual
        case EntryKey::Tab:                                // moves the focus; the box hides as it loses it
        case EntryKey::ModifierOnly: return;
        case EntryKey::Character:
        case EntryKey::Enter: break;
    }
    start_fresh_entry_if_due();
    if (e.key == EntryKey::Enter) {
        enter_pressed(a);
        a.key_used = true;  // Enter never goes into the box
    }
}

void ProgramBehaviour::on(const EntryTextArriving&, Answer&) { start_fresh_entry_if_due(); }

void ProgramBehaviour::on(const EntryTextChanged& e, Answer&) { ctl(WindowId::Main, "Text1").text = e.text; }

void ProgramBehaviour::on(const EntryFocusLost& e, Answer&) {
    // Focus that goes to another window, a menu or the menu bar leaves the
    // box as it is: a message box opening over it must not hide it.
    if (!e.to_another_window_or_menu) ctl(WindowId::Main, "Text1").visible = false;
}

void ProgramBehaviour::start_fresh_entry_if_due() {
    if (SAINYURYOKU_ != 1) return;
    ctl(WindowId::Main, "Text1").text.clear();
    SAINYURYOKU_ = 0;
}

void ProgramBehaviour::enter_pressed(Answer& a) {
    const EnterOutcome outcome = press_enter(m_, ctl(WindowId::Main, "Text1").text);
    switch (outcome.kind) {
        case EnterOutcome::Kind::Ignored: break;
        case EnterOutcome::Kind::PleaseType:
            ask(a, Message{MessageKind::Check, WindowId::Main, std::string(outcome.message), false},
                Pending::PleaseType);
            break;
        case EnterOutcome::Kind::Rejected:
            ask(a, Message{MessageKind::Check, WindowId::Main, std::string(outcome.message), false},
                Pending::Rejected);
            break;
        case EnterOutcome::Kind::Accepted:
            if (outcome.accepted) show_result(*outcome.accepted);
            ctl(WindowId::Main, "Text1").visible = false;
            ctl(WindowId::Main, "Command4").enabled = true;
            ctl(WindowId::Main, "Command5").enabled = true;
            a.focus = ControlRef{WindowId::Main, "Command1"};
            break;
    }
}

void ProgramBehaviour::delete_pressed() {
    clear_typed_date(m_);
    ctl(WindowId::Main, "Text1").text.clear();
    ctl(WindowId::Main, "Label1").text.clear();
    announce_result();
    disable_month_buttons();
}

void ProgramBehaviour::label1_clicked(Answer& a) {
    clear_typed_date(m_);
    ctl(WindowId::Main, "Label1").text.clear();
    ctl(WindowId::Main, "Text1").text.clear();
    ctl(WindowId::Main, "Label2").text.clear();
    ctl(WindowId::Main, "Text1").visible = true;
    SAINYURYOKU_ = 1;
    a.focus = ControlRef{WindowId::Main, "Text1"};
    disable_month_buttons();
}

void ProgramBehaviour::step(bool forward) {
    const std::optional<ShownDate> stepped = step_month(m_, forward ? StepDirection::Forward : StepDirection::Back);
    if (!stepped) return;  // no current date, or the step would leave the calendar's years
    show_result(*stepped);
    ctl(WindowId::Main, "Text1").text.clear();
}

void ProgramBehaviour::show_result(const ShownDate& shown) {
    ctl(WindowId::Main, "Label1").text = shown.label1;
    ctl(WindowId::Main, "Label2").text = shown.label2;
    ctl(WindowId::Main, "Label3").text = shown.results.label3;
    ctl(WindowId::Main, "Label4").text = shown.results.label4;
    for (int i = 0; i < kReasonLines; ++i)
        ctl(WindowId::Main, numbered("Label", 5 + i)).text = shown.results.reasons.at(static_cast<std::size_t>(i));
    announce_result();
}

void ProgramBehaviour::announce_result() {
    std::vector<std::string> shown;
    for (int n = 1; n <= 9; ++n) {
        ControlState& label = ctl(WindowId::Main, numbered("Label", n));
        label.accessible_name = captioned_name(n, label.text);
        if (n >= 3 && !trimmed(label.text).empty()) shown.emplace_back(trimmed(label.text));
    }
    ControlState& years = ctl(WindowId::Main, "Label19");
    years.accessible_name = "年表示：" + (trimmed(years.text).empty() ? std::string("なし") : std::string(trimmed(years.text)));
    // The result on show is the description of the buttons that hold the
    // focus while it is on show: moving to ﾘｾｯﾄ after Enter, or stepping a
    // month, reads the new result with the button.
    const std::string summary = result_summary(shown);
    for (const char* button : {"Command1", "Command4", "Command5"})
        ctl(WindowId::Main, button).accessible_description = summary;
}

// ---- Commands ----------------------------------------------------------------

void ProgramBehaviour::on(const Command& e, Answer& a) {
    if (!window(e.window).open) return;
    const std::string_view name = e.control;
    switch (e.window) {
        case WindowId::Main:
            if (name == "Command1") reset_clicked(a);
            if (name == "Command2") {
                for (WindowState& w : windows_) w.open = false;
                a.end_program = true;
            }
            if (name == "Command4") step(true);
            if (name == "Command5") step(false);
            if (name == "Label1") label1_clicked(a);
            if (name == "M1") open_settings_dialog(a);
            if (name == "M31") {
                reset_window(WindowId::Explanation);
                state(WindowId::Explanation).open = true;
                ctl(WindowId::Explanation, "Label1").text = std::string(forms::kExplanationText);
                a.open.push_back(WindowId::Explanation);
            }
            if (name == "M33") {
                reset_window(WindowId::Version);
                state(WindowId::Version).open = true;
                a.open.push_back(WindowId::Version);
            }
            break;
        case WindowId::Settings:
            if (name == "Command1") settings_ok(a);
            if (name == "Command2") {
                m_.MODORI = Modori::SettingsCancelled;
                leave_settings(a, true);
            }
            break;
        case WindowId::Explanation:
            if (name == "Command2") {
                reset_window(WindowId::HolidayList);
                state(WindowId::HolidayList).open = true;
                ControlState& list = ctl(WindowId::HolidayList, "Label1");
                list.text = std::string(forms::kHolidayListText);
                if (m_.chosen_calendar) {
                    // The year of the current date; with none, this year.
                    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
                    const Date shown = m_.NENGAPPI ? *m_.NENGAPPI : Date{today};
                    list.text = year_holiday_list(*m_.chosen_calendar, static_cast<int>(shown.year()));
                    list.scrolls = true;
                }
                a.open.push_back(WindowId::HolidayList);
            }
            [[fallthrough]];
        case WindowId::HolidayList:
        case WindowId::Version:
            if (name == "Command1") {
                a.close.push_back(e.window);
                reference_window_closed(e.window, a);
            }
            break;
    }
}

void ProgramBehaviour::on(const Closed& e, Answer& a) {
    if (!window(e.window).open) return;
    switch (e.window) {
        case WindowId::Main:
            state(WindowId::Main).open = false;
            activation_.forget(key_of(WindowId::Main));
            break;
        case WindowId::Settings: leave_settings(a, false); break;
        default: reference_window_closed(e.window, a); break;
    }
}

void ProgramBehaviour::reference_window_closed(WindowId id, Answer& a) {
    state(id).open = false;
    activation_.forget(key_of(id));
    // Back to the window that opened it, made the active one again even
    // where no window manager does it.
    const WindowId opener = id == WindowId::HolidayList ? WindowId::Explanation : WindowId::Main;
    if (window(opener).open) a.bring_forward = opener;
}

// ---- The settings dialog -----------------------------------------------------

void ProgramBehaviour::open_settings_dialog(Answer& a) {
    if (!window(WindowId::Settings).open) {
        reset_window(WindowId::Settings);
        state(WindowId::Settings).open = true;
        activation_.forget(key_of(WindowId::Settings));
        settings_classes_fixed_ = m_.chosen_calendar && m_.chosen_calendar->classes_fixed();
        if (settings_classes_fixed_) {
            // The calendar in force fixes the day classes: the boxes show
            // them ticked and disabled, with a note, and never write the settings.
            for (int n = 1; n <= 4; ++n) {
                ControlState& box = ctl(WindowId::Settings, numbered("Check", n));
                box.checked = true;
                box.enabled = false;
            }
            ControlState& note = ctl(WindowId::Settings, "FixedClassesNote");
            note.visible = true;
            note.text = std::string(m_.chosen_calendar->fixed_classes_note());
        }
        a.open.push_back(WindowId::Settings);
    }
    a.bring_forward = WindowId::Settings;
}

void ProgramBehaviour::settings_activation() {
    // Only the values 0 and the class's bit value move a box, so a
    // hand-edited value survives; a box the activation moves stores its value.
    for (int n = 1; n <= 4 && !settings_classes_fixed_; ++n) {
        const ClassShown shown = class_shown(m_, kDayClasses[n - 1]);
        if (shown != ClassShown::LeftAsIs) toggle(numbered("Check", n), shown == ClassShown::Excluded);
    }
    if (value_of(m_.NENHYOJI) == kWesternYears)
        toggle("Option1", true);
    else if (value_of(m_.NENHYOJI) == kEraYears)
        toggle("Option2", true);
}

void ProgramBehaviour::on(const Toggled& e, Answer&) {
    if (e.window == WindowId::Settings && window(WindowId::Settings).open) toggle(e.control, e.on);
}

void ProgramBehaviour::toggle(std::string_view control, bool on) {
    ControlState* found = const_cast<ControlState*>(window(WindowId::Settings).find(control));
    if (!found || found->checked == on) return;  // as a toolkit reports a change only
    for (int n = 1; n <= 4; ++n) {
        if (control != numbered("Check", n)) continue;
        if (settings_classes_fixed_) return;
        found->checked = on;
        set_class_excluded(m_, kDayClasses[n - 1], on);
        return;
    }
    if (control != "Option1" && control != "Option2") return;
    found->checked = on;
    if (!on) return;
    // The two options form one group: choosing one clears the other.
    const bool western = control == "Option1";
    ctl(WindowId::Settings, western ? "Option2" : "Option1").checked = false;
    m_.NENHYOJI = western ? kWesternYears : kEraYears;
}

void ProgramBehaviour::settings_ok(Answer& a) {
    const SaveResult saved = KAKIKOMI(m_, settings_folder_);
    if (saved.status == SaveResult::Status::Unreadable) {
        // The engine left a file it cannot read alone; the user may have it
        // replaced, the old one kept beside it, or stay to mend it.
        refused_save_ = saved;
        ask(a, Message{MessageKind::ReplaceQuestion, WindowId::Settings, replace_question_text(saved), false},
            Pending::ReplaceQuestion);
        return;
    }
    settings_saved(saved, a);
}

void ProgramBehaviour::settings_saved(const SaveResult& saved, Answer& a) {
    if (!saved.saved() && saved.status != SaveResult::Status::Failed) {
        // Refused with the file untouched: the dialog stays, to cancel.
        if (saved.error)
            ask(a, Message{MessageKind::Check, WindowId::Settings,
                           file_problem_text(save_status_text(saved.status), *saved.error), false},
                Pending::Plain);
        return;
    }
    m_.MODORI = Modori::SettingsConfirmed;
    if (saved.status == SaveResult::Status::Saved && !saved.old_file_kept) {
        leave_settings(a, true);
        return;
    }
    // The load that follows meets the same folder; one message says it all.
    if (saved.status == SaveResult::Status::Failed) reported_problems_.insert(LoadProblem::CannotCreate);
    ask(a, Message{MessageKind::Check, WindowId::Settings, save_failure_text(saved), false},
        Pending::LeaveSettingsAfterMessage);
}

void ProgramBehaviour::leave_settings(Answer& a, bool by_ok_or_cancel) {
    state(WindowId::Settings).open = false;
    activation_.forget(key_of(WindowId::Settings));
    a.close.push_back(WindowId::Settings);
    // ＯＫ and ｷｬﾝｾﾙ show the main window, made anew if it was closed
    // meanwhile; the title bar only returns to a main window still open.
    if (by_ok_or_cancel) open_main_window(a);
    if (!window(WindowId::Main).open) return;
    // The main window reloads the settings now, not only when the window
    // system reports it active: a message box shown on the way would make
    // that report no activation.
    activation_.returned_to(key_of(WindowId::Main));
    main_activation(a);
    a.bring_forward = WindowId::Main;
}

// ---- Message boxes -----------------------------------------------------------

void ProgramBehaviour::on(const MessageClosed& e, Answer& a) {
    const Pending then = pending_;
    pending_ = Pending::None;
    activation_.message_box_activated();
    switch (then) {
        case Pending::None:
        case Pending::Plain: break;
        case Pending::PleaseType:
            if (!window(WindowId::Main).open) break;
            a.bring_forward = WindowId::Main;
            SAINYURYOKU_ = 1;
            ctl(WindowId::Main, "Text1").visible = true;
            a.focus = ControlRef{WindowId::Main, "Text1"};
            break;
        case Pending::Rejected:
            if (!window(WindowId::Main).open) break;
            a.bring_forward = WindowId::Main;
            ctl(WindowId::Main, "Text1").text.clear();
            ctl(WindowId::Main, "Text1").visible = true;
            a.focus = ControlRef{WindowId::Main, "Text1"};
            break;
        case Pending::ReplaceQuestion:
            if (e.answer != MessageAnswer::Replace || !window(WindowId::Settings).open) break;
            settings_saved(KAKIKOMI(m_, settings_folder_, UnreadableFile::Replace), a);
            break;
        case Pending::LeaveSettingsAfterMessage:
            if (window(WindowId::Settings).open) leave_settings(a, true);
            break;
        case Pending::LoadProblem:
            if (window(WindowId::Main).open) a.bring_forward = WindowId::Main;
            break;
    }
}

}  // namespace parubo::behaviour
