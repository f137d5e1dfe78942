#include "window_behaviour/program_behaviour.h"

#include "forms/windows.h"
#include "window_behaviour/texts.h"

namespace parubo::behaviour {

namespace {

constexpr std::size_t index_of(WindowId id) { return static_cast<std::size_t>(id); }
// Activation keys: never 0, which the rule keeps for "no window".
constexpr ActivationRule::WindowKey key_of(WindowId id) { return index_of(id) + 1; }

constexpr WindowId kAllWindows[] = {WindowId::Main, WindowId::Settings, WindowId::Explanation,
                                    WindowId::HolidayList, WindowId::Version};

// Takes the one-off actions of `from` into `into`.
void merge(Answer& into, Answer from) {
    into.key_used = into.key_used || from.key_used;
    into.open.insert(into.open.end(), from.open.begin(), from.open.end());
    into.close.insert(into.close.end(), from.close.begin(), from.close.end());
    if (from.focus) into.focus = std::move(from.focus);
    into.beep = into.beep || from.beep;
    if (from.bring_forward) into.bring_forward = from.bring_forward;
    if (from.message) into.message = std::move(from.message);
    into.end_program = into.end_program || from.end_program;
}

}  // namespace

ProgramBehaviour::ProgramBehaviour(Module1& module, std::filesystem::path settings_folder)
    : m_(module), settings_folder_(std::move(settings_folder)) {
    for (WindowId id : kAllWindows) shown_.at(index_of(id)) = initial_state(id);
}

const WindowState& ProgramBehaviour::window(WindowId id) const { return shown_.at(index_of(id)); }

const ControlState& ProgramBehaviour::control(WindowId id, std::string_view name) const {
    return control_in(window(id), name);
}

void ProgramBehaviour::keep_shown_states() {
    if (main_) shown_.at(index_of(WindowId::Main)) = main_->state();
    if (settings_) shown_.at(index_of(WindowId::Settings)) = settings_->state();
}

Answer ProgramBehaviour::start() {
    Answer a;
    open_main_window(a);
    a.bring_forward = WindowId::Main;
    keep_shown_states();
    return a;
}

Answer ProgramBehaviour::handle(const Event& event) {
    Answer a;
    if (const auto* activated = std::get_if<Activated>(&event)) {
        on_activated(activated->window, a);
    } else if (const auto* closed_message = std::get_if<MessageClosed>(&event)) {
        on_message_closed(*closed_message, a);
    } else if (message_open()) {
        // A button pressed under the message box (as the accessibility
        // interface can) does nothing; only the box's own focus moves count.
        if (main_ && std::holds_alternative<EntryFocusLost>(event)) main_->handle(event);
    } else if (const auto* command = std::get_if<Command>(&event)) {
        on_command(*command, a);
    } else if (const auto* toggled = std::get_if<Toggled>(&event)) {
        if (settings_) take_settings(settings_->handle(*toggled), a);
    } else if (const auto* closed = std::get_if<Closed>(&event)) {
        on_closed(closed->window, a);
    } else if (main_) {
        // The entry box's keys, text and focus.
        take_main(main_->handle(event), a);
    }
    keep_shown_states();
    return a;
}

// ---- Activations ---------------------------------------------------------------

void ProgramBehaviour::on_activated(WindowId id, Answer& a) {
    if (!window(id).open || !activation_.activated(key_of(id))) return;
    if (id == WindowId::Main && main_) take_main(main_->activation(), a);
    if (id == WindowId::Settings && settings_) take_settings(settings_->activation(), a);
}

// ---- Opening and closing -----------------------------------------------------------

void ProgramBehaviour::open_main_window(Answer& a) {
    if (main_) return;
    main_.emplace(m_, settings_folder_);
    activation_.forget(key_of(WindowId::Main));
    a.open.push_back(WindowId::Main);
}

void ProgramBehaviour::open_settings_dialog(Answer& a) {
    if (!settings_) {
        settings_.emplace(m_, settings_folder_);
        activation_.forget(key_of(WindowId::Settings));
        a.open.push_back(WindowId::Settings);
    }
    a.bring_forward = WindowId::Settings;
}

void ProgramBehaviour::open_reference_window(WindowId id, Answer& a) {
    WindowState& w = shown_.at(index_of(id));
    w = initial_state(id);
    w.open = true;
    if (id == WindowId::Explanation) control_in(w, "Label1").text = std::string(forms::kExplanationText);
    if (id == WindowId::HolidayList && main_) control_in(w, "Label1") = main_->holiday_list();
    activation_.forget(key_of(id));
    a.open.push_back(id);
}

void ProgramBehaviour::close_reference_window(WindowId id, Answer& a) {
    shown_.at(index_of(id)).open = false;
    activation_.forget(key_of(id));
    a.close.push_back(id);
    // Back to the window that opened it, made the active one again even
    // where no window manager does it.
    const WindowId opener = id == WindowId::HolidayList ? WindowId::Explanation : WindowId::Main;
    if (window(opener).open) a.bring_forward = opener;
}

void ProgramBehaviour::on_command(const Command& e, Answer& a) {
    if (!window(e.window).open) return;
    switch (e.window) {
        case WindowId::Main:
            if (main_) take_main(main_->handle(e), a);
            break;
        case WindowId::Settings:
            if (settings_) take_settings(settings_->handle(e), a);
            break;
        case WindowId::Explanation:
            if (e.control == "Command2") open_reference_window(WindowId::HolidayList, a);
            [[fallthrough]];
        case WindowId::HolidayList:
        case WindowId::Version:
            if (e.control == "Command1") close_reference_window(e.window, a);
            break;
    }
}

void ProgramBehaviour::on_closed(WindowId id, Answer& a) {
    if (!window(id).open) return;
    switch (id) {
        case WindowId::Main:
            main_.reset();
            shown_.at(index_of(WindowId::Main)).open = false;
            activation_.forget(key_of(WindowId::Main));
            break;
        case WindowId::Settings:
            if (settings_) take_settings(settings_->handle(Closed{id}), a);
            break;
        default: close_reference_window(id, a); break;
    }
}

void ProgramBehaviour::leave_settings(LeftBy how, Answer& a) {
    settings_.reset();
    shown_.at(index_of(WindowId::Settings)).open = false;
    activation_.forget(key_of(WindowId::Settings));
    // ＯＫ and ｷｬﾝｾﾙ show the main window, made anew if it was closed
    // meanwhile; the title bar only returns to a main window still open.
    if (how != LeftBy::TitleBar) open_main_window(a);
    if (!main_) return;
    // The main window reloads the settings now, not only when the window
    // system reports it active: a message box shown on the way would make
    // that report no activation.
    activation_.returned_to(key_of(WindowId::Main));
    take_main(main_->activation(), a);
    a.bring_forward = WindowId::Main;
}

void ProgramBehaviour::end_program(Answer& a) {
    // Every window goes at once; nothing is saved.
    main_.reset();
    settings_.reset();
    for (WindowState& w : shown_) w.open = false;
    a.end_program = true;
}

// ---- The windows' requests ------------------------------------------------------

void ProgramBehaviour::take_main(Answer from, Answer& a) {
    const Requests requests = std::move(from.requests);
    std::vector<WindowId> opened = std::move(from.open);
    from.open.clear();
    if (from.message) pending_ = Pending::MainWindow;
    if (from.message) activation_.message_box_activated();
    merge(a, std::move(from));
    for (WindowId id : opened) open_reference_window(id, a);
    if (requests.settings) open_settings_dialog(a);
    if (requests.end) end_program(a);
    if (requests.load_problem && requests.load_error && !a.message &&
        reported_problems_.insert(*requests.load_problem).second) {
        // Shown once the activation that found the problem is over, so the
        // box does not open in the middle of the window system's activation.
        tell(Message{MessageKind::Check, WindowId::Main,
                     file_problem_text(load_problem_text(*requests.load_problem), *requests.load_error), true},
             Pending::LoadProblem, a);
    }
}

void ProgramBehaviour::take_settings(Answer from, Answer& a) {
    const Requests requests = std::move(from.requests);
    if (from.message) {
        pending_ = Pending::SettingsDialog;
        activation_.message_box_activated();
    }
    merge(a, std::move(from));
    if (requests.save_failed) {
        const SaveResult& result = *requests.save_failed;
        // The load that follows meets the same folder; one message says it all.
        if (result.status == SaveResult::Status::Failed) reported_problems_.insert(LoadProblem::CannotCreate);
        tell(Message{MessageKind::Check, WindowId::Settings, save_failure_text(result), false}, Pending::SaveTold, a);
    }
    if (requests.save_refused) {
        const SaveResult& result = *requests.save_refused;
        if (result.error)
            tell(Message{MessageKind::Check, WindowId::Settings,
                         file_problem_text(save_status_text(result.status), *result.error), false},
                 Pending::SaveTold, a);
        else if (settings_)
            take_settings(settings_->told(), a);
    }
    if (requests.left) leave_settings(*requests.left, a);
}

void ProgramBehaviour::tell(Message message, Pending then, Answer& a) {
    pending_ = then;
    activation_.message_box_activated();
    a.message = std::move(message);
}

void ProgramBehaviour::on_message_closed(const MessageClosed& e, Answer& a) {
    const Pending then = pending_;
    pending_ = Pending::None;
    // The window under the box becomes active again: no activation.
    activation_.message_box_activated();
    switch (then) {
        case Pending::None: break;
        case Pending::MainWindow:
            if (main_) take_main(main_->handle(e), a);
            break;
        case Pending::SettingsDialog:
            if (settings_) take_settings(settings_->handle(e), a);
            break;
        case Pending::SaveTold:
            if (settings_) take_settings(settings_->told(), a);
            break;
        case Pending::LoadProblem:
            if (main_) a.bring_forward = WindowId::Main;
            break;
    }
}

}  // namespace parubo::behaviour
