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
#include <optional>
#include <filesystem>
#include <set>
#include <string_view>

#include "settings_file/settings_store.h"
#include "window/module1.h"
#include "window_behaviour/activation_rule.h"
#include "window_behaviour/answer.h"
#include "window_behaviour/events.h"
#include "window_behaviour/main_window.h"
#include "window_behaviour/settings_dialog.h"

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

    // SAINYURYOKU of the main window: 1 while the next key into the entry
    // box empties it first.
    int SAINYURYOKU() const { return main_ ? main_->SAINYURYOKU() : 0; }

private:
    // Who goes on when the message box now up is closed.
    enum class Pending { None, MainWindow, SettingsDialog, SaveTold, LoadProblem };

    void on_activated(WindowId id, Answer& a);
    void on_message_closed(const MessageClosed& e, Answer& a);
    void on_command(const Command& e, Answer& a);
    void on_closed(WindowId id, Answer& a);

    void open_main_window(Answer& a);
    void open_settings_dialog(Answer& a);
    void open_reference_window(WindowId id, Answer& a);
    void close_reference_window(WindowId id, Answer& a);
    void leave_settings(LeftBy how, Answer& a);
    void end_program(Answer& a);
    // Takes a window behaviour's answer into the program's, acting on its requests.
    void take_main(Answer from, Answer& a);
    void take_settings(Answer from, Answer& a);
    void tell(Message message, Pending then, Answer& a);
    void keep_shown_states();

    Module1& m_;
    std::filesystem::path settings_folder_;
    std::optional<MainWindowBehaviour> main_;
    std::optional<SettingsDialogBehaviour> settings_;
    std::array<WindowState, 5> shown_;
    ActivationRule activation_;
    Pending pending_ = Pending::None;
    // A problem with SE.DAT is told once per run for each kind of problem,
    // so a file that stays broken does not ask at every activation.
    std::set<LoadProblem> reported_problems_;
};

}  // namespace parubo::behaviour
