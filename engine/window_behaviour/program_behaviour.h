#pragma once
// What the program's windows do, with no toolkit: the rules of the main
// window (HONGAMEN), the settings dialog (JOGAI), the explanation
// (SETSUMEI), the holiday list (SAIJITSU) and the version window (VER).
//
// A front end (Qt in ui/, Win32) builds each window from the layout data
// (forms/windows.h), turns its toolkit's events into Events (events.h),
// hands them to handle(), carries out the Answer's actions and draws every
// open window from window(id): each control's text, visibility, enabled
// state, tick, tooltip and accessible name and description. It keeps no
// rule of its own.
//
// A typical front end:
//   ProgramBehaviour behaviour(module, settings_folder);
//   carry_out(behaviour.start());                  // opens the main window
//   ... on a key in Text1:
//   Answer a = behaviour.handle(EntryKeyDown{EntryKey::Enter});
//   carry_out(a);                                  // close/open, draw, focus, beep, message
//   if (!a.key_used) pass the key to the box;
//   ... when a message box it showed is left:
//   carry_out(behaviour.handle(MessageClosed{MessageAnswer::Ok}));
//
// The behaviour drives the window engine: Module1 holds the settings and
// the current date, YOMIKOMI/KAKIKOMI load and save SE.DAT in the settings
// folder, and Enter and the month buttons resolve through HATABI and KEISAN
// (or the calendar the program was started on, Module1::chosen_calendar).
#include <array>
#include <filesystem>
#include <set>
#include <string_view>

#include "settings_file/settings_store.h"
#include "window/module1.h"
#include "window/show_date.h"
#include "window_behaviour/activation_rule.h"
#include "window_behaviour/answer.h"
#include "window_behaviour/events.h"

namespace parubo::forms {
struct Form;
}

namespace parubo::behaviour {

// The layout data of a window.
const forms::Form& form_of(WindowId window);

class ProgramBehaviour {
public:
    // `module` and the folder of SE.DAT outlive the behaviour.
    ProgramBehaviour(Module1& module, std::filesystem::path settings_folder);

    // The program starts: the main window opens (its load) and is made the
    // active window. Also when the main window was closed and is wanted
    // again.
    Answer start();

    // Handles one event and answers with the actions to carry out.
    Answer handle(const Event& event);

    // The state to draw a window from; for a window not open, what it showed
    // last (or its layout's starting state).
    const WindowState& window(WindowId id) const;
    // A control's state; throws std::out_of_range for a name the window's
    // layout does not have.
    const ControlState& control(WindowId id, std::string_view name) const;

    // A message box asked for and not yet closed.
    bool message_open() const { return pending_ != Pending::None; }

    // SAINYURYOKU: 1 while the next key into the entry box empties it first.
    int SAINYURYOKU() const { return SAINYURYOKU_; }

private:
    // What MessageClosed goes on with.
    enum class Pending { None, Plain, PleaseType, Rejected, ReplaceQuestion, LeaveSettingsAfterMessage, LoadProblem };

    // Event handlers.
    void on(const EntryKeyDown& e, Answer& a);
    void on(const EntryTextArriving& e, Answer& a);
    void on(const EntryTextChanged& e, Answer& a);
    void on(const EntryFocusLost& e, Answer& a);
    void on(const Command& e, Answer& a);
    void on(const Toggled& e, Answer& a);
    void on(const Activated& e, Answer& a);
    void on(const Closed& e, Answer& a);
    void on(const MessageClosed& e, Answer& a);

    // The main window.
    void open_main_window(Answer& a);
    void main_activation(Answer& a);
    void show_settings_on_display();
    void reset_clicked(Answer& a);
    void bring_back_entry_box(Answer& a);
    void start_fresh_entry_if_due();
    void enter_pressed(Answer& a);
    void delete_pressed();
    void label1_clicked(Answer& a);
    void step(bool forward);
    void show_result(const ShownDate& shown);
    void clear_results();
    void announce_result();
    void disable_month_buttons();

    // The settings dialog.
    void open_settings_dialog(Answer& a);
    void settings_activation();
    // A box ticked or an option chosen, by the user or by the activation.
    void toggle(std::string_view control, bool on);
    void settings_ok(Answer& a);
    void settings_saved(const SaveResult& saved, Answer& a);
    void leave_settings(Answer& a, bool by_ok_or_cancel);
    void report_load_problem(LoadProblem problem, const FileError& error, Answer& a);

    // A window's own activation, run when the activation rule says so.
    void run_activation(WindowId id, Answer& a);
    void reference_window_closed(WindowId id, Answer& a);

    void ask(Answer& a, Message message, Pending then);
    WindowState& state(WindowId id);
    ControlState& ctl(WindowId id, std::string_view name);
    void reset_window(WindowId id);

    Module1& m_;
    std::filesystem::path settings_folder_;
    std::array<WindowState, 5> windows_;
    ActivationRule activation_;
    int SAINYURYOKU_ = 0;
    Pending pending_ = Pending::None;
    SaveResult refused_save_;  // the save the replace question is about
    bool settings_classes_fixed_ = false;
    std::set<LoadProblem> reported_problems_;
};

}  // namespace parubo::behaviour
