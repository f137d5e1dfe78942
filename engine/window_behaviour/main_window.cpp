/*
 * Decides how the main window reacts to events. handle passes an event to the matching on
 * overload, which runs the engine's operations on the shared Module1, writes the outcome into the
 * control states and puts one-off actions into the Answer. Two members carry a decision from one
 * event to a later one: SAINYURYOKU_ at 1 makes the next entry empty the box first, and pending_
 * holds what is to happen once a message box closes. activation is a separate entry point that
 * reloads the settings and then uses MODORI to choose between a full reset and just bringing the
 * entry box back.
 */
#include "window_behaviour/main_window.h"

#include <chrono>

#include "forms/windows.h"
#include "window/chosen_calendar.h"
#include "window/date_entry.h"
#include "window/month_stepping.h"
#include "window/reset.h"
#include "window/settings_procedures.h"
#include "window_behaviour/texts.h"

namespace parubo::behaviour {

namespace {

// Label12 to Label15 list Saturdays, Sundays, holidays and 1 to 3 January.
constexpr DayClass kListed[] = {DayClass::Saturday, DayClass::Sunday, DayClass::Holiday, DayClass::NewYear};

std::string label_name(int n) { return "Label" + std::to_string(n); }

ControlRef main_control(std::string_view name) { return ControlRef{WindowId::Main, std::string(name)}; }

}  // namespace

MainWindowBehaviour::MainWindowBehaviour(Module1& module, std::filesystem::path settings_folder)
    : m_(module), settings_folder_(std::move(settings_folder)), state_(initial_state(WindowId::Main)) {
    state_.open = true;
    if (m_.chosen_calendar) state_.title = m_.chosen_calendar->title();
    m_.MODORI = Modori::Nothing;
    m_.GETSUMATSU = 0;
    // The entry box is described by the instruction lines about typing, as
    // they stand on the window.
    ctl("Text1").accessible_description = simplified(ctl("Label18").text + " " + ctl("Label17").text);
    // Gives the labels and buttons their accessible texts before the first event arrives.
    announce_result();
}

const ControlState& MainWindowBehaviour::control(std::string_view name) const { return control_in(state_, name); }

ControlState& MainWindowBehaviour::ctl(std::string_view name) { return control_in(state_, name); }

Answer MainWindowBehaviour::activation() {
    Answer a;
    const LoadResult loaded = YOMIKOMI(m_, settings_folder_);
    // A problem is reported for every status but Loaded that carries an error. Only Failed also
    // ends the activation, before any control is touched; otherwise it goes on with the settings
    // now in memory.
    if (loaded.status != LoadResult::Status::Loaded && loaded.error) {
        a.requests.load_problem = loaded.problem;
        a.requests.load_error = *loaded.error;
    }
    if (loaded.status == LoadResult::Status::Failed) return a;

    show_settings_on_display();
    // New settings can change the result, so the old one is cleared as by the reset button, beep
    // included. The reset also puts MODORI back to Nothing, so the next activation does not reset
    // again.
    if (m_.MODORI == Modori::SettingsConfirmed) {
        reset_clicked(a);
        return a;
    }
    // After a cancelled settings dialog the month buttons keep their state, so a date still on
    // show can be stepped further.
    if (m_.MODORI == Modori::Nothing) disable_month_buttons();
    bring_back_entry_box(a);
    return a;
}

Answer MainWindowBehaviour::handle(const Event& event) {
    Answer a;
    // Focus loss passes even while a message is open, because the opening message box can itself
    // take the focus from the entry box.
    const bool passes = !message_open() || std::holds_alternative<MessageClosed>(event) ||
                        std::holds_alternative<EntryFocusLost>(event);
    if (passes) std::visit([&](const auto& e) { on(e, a); }, event);
    return a;
}

// Pairs Label12 to Label15 with kListed by position, so index 2 is the holiday class and Label14.
// A calendar with fixed classes shows all four labels whatever the settings hold. LeftAsIs meets
// neither condition below, and the label keeps its visibility.
void MainWindowBehaviour::show_settings_on_display() {
    const bool fixed = m_.chosen_calendar && m_.chosen_calendar->classes_fixed();
    for (int i = 0; i < 4; ++i) {
        const ClassShown shown = fixed ? ClassShown::Excluded : class_shown(m_, kListed[i]);
        ControlState& label = ctl(label_name(12 + i));
        if (shown == ClassShown::Excluded) label.visible = true;
        if (shown == ClassShown::NotExcluded) label.visible = false;
    }
    ControlState& years = ctl("Label19");
    if (value_of(m_.NENHYOJI) == kWesternYears) years.text = "西暦";
    if (value_of(m_.NENHYOJI) == kEraYears) years.text = "元号";
    years.accessible_name = captioned_name(19, years.text);
}

// The engine state goes first, then the texts that were drawn from it. announce_result has to
// follow the clearing because it reads the labels; otherwise the buttons would still describe the
// old result.
void MainWindowBehaviour::reset_clicked(Answer& a) {
    reset_engine(m_);
    ctl("Text1").text.clear();
    for (int n = 1; n <= 9; ++n) ctl(label_name(n)).text.clear();
    announce_result();
    disable_month_buttons();
    a.beep = true;
    bring_back_entry_box(a);
}

// Leaves the old text standing in the box; SAINYURYOKU_ makes the next typed key, Enter or
// arriving text remove it.
void MainWindowBehaviour::bring_back_entry_box(Answer& a) {
    ctl("Text1").visible = true;
    SAINYURYOKU_ = 1;
    a.focus = main_control("Text1");
}

void MainWindowBehaviour::disable_month_buttons() {
    ctl("Command4").enabled = false;
    ctl("Command5").enabled = false;
}

// Down, Delete, Tab and lone modifier keys return early and never start a fresh entry; only typing
// keys and Enter go on to the code after the switch.
void MainWindowBehaviour::on(const EntryKeyDown& e, Answer& a) {
    switch (e.key) {
        case EntryKey::Down:
            ctl("Text1").visible = false;
            SAINYURYOKU_ = 1;
            a.focus = main_control("Command1");
            a.key_used = true;
            return;
        case EntryKey::Delete: delete_pressed(); return;  // the key then deletes in the empty box as usual
        case EntryKey::Tab:                                // moves the focus; the box hides as it loses it
        case EntryKey::ModifierOnly: return;
        case EntryKey::Character:
        case EntryKey::Enter: break;
    }
    // Applies to Enter as well: pressed right after the box came back, it submits an empty text
    // and not the one left from before.
    start_fresh_entry_if_due();
    if (e.key == EntryKey::Enter) {
        enter_pressed(a);
        a.key_used = true;  // Enter never goes into the box
    }
}

void MainWindowBehaviour::on(const EntryTextArriving&, Answer&) { start_fresh_entry_if_due(); }

void MainWindowBehaviour::on(const EntryTextChanged& e, Answer&) { ctl("Text1").text = e.text; }

void MainWindowBehaviour::on(const EntryFocusLost& e, Answer&) {
    // Focus that goes to another window, a menu or the menu bar leaves the
    // box as it is: a message box opening over it must not hide it.
    if (!e.to_another_window_or_menu) ctl("Text1").visible = false;
}

// Works once per mark. After the box is brought back, typing 2 empties it and sets the mark to 0,
// so a following 0 is added to give 20.
void MainWindowBehaviour::start_fresh_entry_if_due() {
    if (SAINYURYOKU_ != 1) return;
    ctl("Text1").text.clear();
    SAINYURYOKU_ = 0;
}

// A refused or missing date changes no control yet: the message is put into the answer, and
// pending_ leaves the rest to the MessageClosed handler. An accepted date shows its result, hides
// the box and moves the focus to Command1.
void MainWindowBehaviour::enter_pressed(Answer& a) {
    const EnterOutcome outcome = press_enter(m_, ctl("Text1").text);
    switch (outcome.kind) {
        case EnterOutcome::Kind::Ignored: break;
        case EnterOutcome::Kind::PleaseType:
        case EnterOutcome::Kind::Rejected:
            pending_ = outcome.kind == EnterOutcome::Kind::PleaseType ? Pending::PleaseType : Pending::Rejected;
            a.message = Message{MessageKind::Check, WindowId::Main, std::string(outcome.message), false};
            break;
        case EnterOutcome::Kind::Accepted:
            if (outcome.accepted) show_result(*outcome.accepted);
            ctl("Text1").visible = false;
            ctl("Command4").enabled = true;
            ctl("Command5").enabled = true;
            a.focus = main_control("Command1");
            break;
    }
}

void MainWindowBehaviour::on(const MessageClosed&, Answer& a) {
    // Taken and cleared first, so a second MessageClosed finds None and does nothing.
    const Pending then = pending_;
    pending_ = Pending::None;
    if (then == Pending::None) return;
    // Back to this window, made the active one even where no window manager
    // does it; the next key after "please type" empties the box, a refused
    // date is emptied at once.
    a.bring_forward = WindowId::Main;
    if (then == Pending::PleaseType) SAINYURYOKU_ = 1;
    if (then == Pending::Rejected) ctl("Text1").text.clear();
    ctl("Text1").visible = true;
    a.focus = main_control("Text1");
}

// Clears the date label but leaves the weekday and the result lines standing. The month buttons go
// off because there is no current date left to step from.
void MainWindowBehaviour::delete_pressed() {
    clear_typed_date(m_);
    ctl("Text1").text.clear();
    ctl("Label1").text.clear();
    announce_result();
    disable_month_buttons();
}

// Unlike the Delete key, this also clears the weekday, shows the box again and gives it the focus.
// Label3 to Label9 keep their texts here too.
void MainWindowBehaviour::label1_clicked(Answer& a) {
    clear_typed_date(m_);
    ctl("Label1").text.clear();
    ctl("Text1").text.clear();
    ctl("Label2").text.clear();
    announce_result();
    ctl("Text1").visible = true;
    SAINYURYOKU_ = 1;
    a.focus = main_control("Text1");
    disable_month_buttons();
}

// Settings and end are only requested from the caller, while the explanation and version windows
// go straight into the list to open. A control name not listed here has no effect.
void MainWindowBehaviour::on(const Command& e, Answer& a) {
    if (e.window != WindowId::Main) return;
    const std::string_view name = e.control;
    if (name == "Command1") reset_clicked(a);
    if (name == "Command2") a.requests.end = true;
    if (name == "Command4") step(true);
    if (name == "Command5") step(false);
    if (name == "Label1") label1_clicked(a);
    if (name == "M1") a.requests.settings = true;
    if (name == "M31") a.open.push_back(WindowId::Explanation);
    if (name == "M33") a.open.push_back(WindowId::Version);
}

void MainWindowBehaviour::step(bool forward) {
    const std::optional<ShownDate> stepped = step_month(m_, forward ? StepDirection::Forward : StepDirection::Back);
    if (!stepped) return;  // no current date, or the step would leave the calendar's years
    show_result(*stepped);
    // The typed text no longer matches the current date after a step, so it is emptied.
    ctl("Text1").text.clear();
}

void MainWindowBehaviour::show_result(const ShownDate& shown) {
    ctl("Label1").text = shown.label1;
    ctl("Label2").text = shown.label2;
    ctl("Label3").text = shown.results.label3;
    ctl("Label4").text = shown.results.label4;
    // All five reason labels are written, so an empty reason wipes a line left by a longer earlier
    // result.
    for (int i = 0; i < kReasonLines; ++i)
        ctl(label_name(5 + i)).text = shown.results.reasons.at(static_cast<std::size_t>(i));
    announce_result();
}

// Must run after each change to Label1 to Label9, since it derives the accessible texts from what
// they hold at that moment.
void MainWindowBehaviour::announce_result() {
    std::vector<std::string> shown;
    for (int n = 1; n <= 9; ++n) {
        ControlState& label = ctl(label_name(n));
        label.accessible_name = captioned_name(n, label.text);
        // Date and weekday, labels 1 and 2, stay out of the summary; blank result lines are
        // dropped and the payday's leading space is trimmed.
        if (n >= 3 && !trimmed(label.text).empty()) shown.emplace_back(trimmed(label.text));
    }
    // The result on show is the description of the buttons that hold the
    // focus while it is on show: moving to ﾘｾｯﾄ after Enter, or stepping a
    // month, reads the new result with the button.
    const std::string summary = result_summary(shown);
    for (const char* button : {"Command1", "Command4", "Command5"}) ctl(button).accessible_description = summary;
}

// Built anew at each call and not kept in state_, so it follows the current date. Without a chosen
// calendar the text is the fixed one.
ControlState MainWindowBehaviour::holiday_list() const {
    ControlState list;
    list.text = std::string(forms::kHolidayListText);
    if (!m_.chosen_calendar) return list;
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    // With no current date the year comes from the system clock, whose day is counted in UTC, so
    // around New Year it can differ from the local year.
    const Date shown = m_.NENGAPPI ? *m_.NENGAPPI : Date{today};
    list.text = year_holiday_list(*m_.chosen_calendar, static_cast<int>(shown.year()));
    list.scrolls = true;
    return list;
}

}  // namespace parubo::behaviour
